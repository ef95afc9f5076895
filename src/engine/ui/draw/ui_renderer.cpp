/*
 * Uploads the interface mesh and draws it command by command with a shader of its own, blended
 * over the framebuffer. The GL objects live in `Gpu`, made by the first `Draw` and dropped by
 * `Release`. The fragment stage turns distances into pixel coverage, computed for rounded boxes
 * and sampled from the field for glyphs, and outputs premultiplied colour. The attribute numbers
 * in the vertex shader, the `Attribute` calls in `Gpu` and the layout of `UiVertex` must change
 * together.
 */
#include "engine/ui/draw/ui_renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/gl/program.h"
#include "engine/render/resources/texture.h"
#include "engine/ui/draw/ui_mesh.h"

namespace eng::ui {
namespace {

// Positions run from 0 to `uScreen` with y upwards, so in a window 540 pixels wide x = 270 lands
// at clip 0. The mode travels as a float and is rounded by adding 0.5 before the cast; an integer
// output must be `flat`.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 uScreen;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec2 aLocal;
layout(location = 5) in vec4 aShape;
layout(location = 6) in vec4 aExtra;
layout(location = 7) in float aMode;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
out vec2 vLocal;
out vec4 vShape;
out vec4 vExtra;
flat out int vMode;
void main() {
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
  vOutline = aOutline;
  vLocal = aLocal;
  vShape = aShape;
  vExtra = aExtra;
  vMode = int(aMode + 0.5);
}
)";

// Distances are in window pixels, positive outside a shape and inside a glyph's field.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
in vec2 vLocal;
in vec4 vShape;
in vec4 vExtra;
flat in int vMode;
out vec4 fragColor;

const float kTurn = 6.28318531;

float RoundedBox(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - halfSize + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

float Coverage(float outside, float softness) {
  return clamp(0.5 - outside / max(softness, 1.0), 0.0, 1.0);
}

float FillMask(vec2 p, vec2 halfSize) {
  int kind = int(vExtra.y + 0.5);
  float amount = vExtra.z;
  bool reversed = vExtra.w > 0.5;
  if (kind == 1) return clamp(-halfSize.x + 2.0 * halfSize.x * amount - (reversed ? -p.x : p.x) + 0.5, 0.0, 1.0);
  if (kind == 2) return clamp(-halfSize.y + 2.0 * halfSize.y * amount - (reversed ? -p.y : p.y) + 0.5, 0.0, 1.0);
  if (kind == 3) {
    if (amount >= 1.0) return 1.0;
    float angle = atan(reversed ? -p.x : p.x, p.y);
    if (angle < 0.0) angle += kTurn;
    float r = length(p);
    return clamp((amount * kTurn - angle) * r + 0.5, 0.0, 1.0) * clamp(angle * r + 0.5, 0.0, 1.0);
  }
  return 1.0;
}

// The fill and its outline ring, by the share of the pixel each covers, premultiplied.
vec4 Compose(vec4 fill, vec4 outline, float fillCover, float shapeCover) {
  return vec4(fill.rgb * fill.a, fill.a) * fillCover +
         vec4(outline.rgb * outline.a, outline.a) * max(shapeCover - fillCover, 0.0);
}

void main() {
  // One sample serves every kind of quad: the rasteriser runs both sides of a branch, so a
  // sample in each would be taken twice for every pixel.
  vec4 sampled = texture(uTexture, vUv);
  if (vMode == 2) {
    float field = (sampled.r * 255.0 - 128.0) / 128.0 * vShape.x;
    fragColor = Compose(vColor, vOutline, clamp(field + 0.5, 0.0, 1.0), clamp(field + vShape.y + 0.5, 0.0, 1.0));
    return;
  }
  vec2 halfSize = vShape.xy;
  float outside = RoundedBox(vLocal, halfSize, vShape.z);
  float mask = FillMask(vLocal, halfSize);
  float shapeCover = Coverage(outside, vExtra.x) * mask;
  float fillCover = Coverage(outside + vShape.w, vExtra.x) * mask;
  vec4 color = vColor;
  if (vMode == 1) color *= sampled;
  fragColor = Compose(color, vOutline, fillCover, shapeCover);
}
)";

// GL reads the pointer as a byte offset into the buffer bound to GL_ARRAY_BUFFER, so the vertex
// buffer must be bound before this is called. With `normalized`, byte 255 reaches the shader as
// 1.0.
void Attribute(GLuint index, GLint components, GLenum type, bool normalized, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, components, type, normalized ? GL_TRUE : GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

struct UiRenderer::Gpu {
  gl::Program program{"interface", kVertexShader, kFragmentShader};
  gl::GpuName vertexArray;  // the buffers share its context
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  // The fragment shader samples for every quad, plain shapes included, so unit 0 needs a texture
  // even then.
  std::shared_ptr<eng::Texture> blank = eng::Texture::Solid(colors::kWhite);  // bound when a command samples nothing

  Gpu() {
    program.Use();
    // The sampler reads unit 0, the unit that `Draw` binds textures to.
    program.Set("uTexture", 0);
    vertexArray.context = gl::GpuContext::Current();
    glGenVertexArrays(1, &vertexArray.name);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray.name);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array records this element buffer binding, so `Draw` gets it back by binding the
    // array alone; the GL_ARRAY_BUFFER binding is not recorded and is made again there.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    Attribute(0, 2, GL_FLOAT, false, offsetof(UiVertex, position));
    Attribute(1, 2, GL_FLOAT, false, offsetof(UiVertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color));
    Attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, outline));
    Attribute(4, 2, GL_FLOAT, false, offsetof(UiVertex, local));
    Attribute(5, 4, GL_FLOAT, false, offsetof(UiVertex, shape));
    Attribute(6, 4, GL_FLOAT, false, offsetof(UiVertex, extra));
    Attribute(7, 1, GL_FLOAT, false, offsetof(UiVertex, mode));
    glBindVertexArray(0);
  }
  ~Gpu() {
    if (!vertexArray.valid()) return;  // the context took them with it
    glDeleteVertexArrays(1, &vertexArray.name);
    const GLuint buffers[] = {vertexBuffer, indexBuffer};
    glDeleteBuffers(2, buffers);
  }
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;
};

// Defined here, where `Gpu` is complete, because `unique_ptr` needs the full type to delete it.
UiRenderer::UiRenderer() = default;
UiRenderer::~UiRenderer() = default;

void UiRenderer::Release() { gpu_.reset(); }

void UiRenderer::Draw(const UiMesh& mesh, Vec2 screenSize) {
  // Reset before the early return, so an empty mesh reports 0 calls.
  drawCalls_ = 0;
  if (!gpu_) gpu_ = std::make_unique<Gpu>();
  if (mesh.commands().empty()) return;

  glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
  // Quads cover each other by drawing order alone, so depth is neither tested nor written.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // The shader's output is already multiplied by alpha, so the source factor is one; GL_SRC_ALPHA
  // would apply alpha twice and darken soft edges.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gpu_->program.Use();
  gpu_->program.Set("uScreen", screenSize);
  glBindVertexArray(gpu_->vertexArray.name);
  glBindBuffer(GL_ARRAY_BUFFER, gpu_->vertexBuffer);
  // Each draw replaces both buffers in full, so their size follows the mesh and nothing of the
  // last frame is kept.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(UiVertex)),
               mesh.vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
               mesh.indices().data(), GL_STREAM_DRAW);
  for (const DrawCommand& command : mesh.commands()) {
    (command.texture ? *command.texture : *gpu_->blank).Bind(0);
    // The start is a byte offset into the index buffer: `firstIndex` 12 gives 48.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(command.firstIndex) * sizeof(std::uint32_t)));
    ++drawCalls_;
  }
  glBindVertexArray(0);
  // The depth mask also governs clears, so leaving it off would keep a later depth clear from
  // having any effect.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace eng::ui
