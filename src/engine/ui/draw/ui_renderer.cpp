#include "engine/ui/draw/ui_renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/ui/draw/ui_mesh.h"
#include "engine/ui/texture.h"

namespace eng::ui {
namespace {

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
  if (vMode == 2) {
    float field = (texture(uTexture, vUv).r * 255.0 - 128.0) / 128.0 * vShape.x;
    fragColor = Compose(vColor, vOutline, clamp(field + 0.5, 0.0, 1.0), clamp(field + vShape.y + 0.5, 0.0, 1.0));
    return;
  }
  vec2 halfSize = vShape.xy;
  float outside = RoundedBox(vLocal, halfSize, vShape.z);
  float mask = FillMask(vLocal, halfSize);
  float shapeCover = Coverage(outside, vExtra.x) * mask;
  float fillCover = Coverage(outside + vShape.w, vExtra.x) * mask;
  vec4 color = vColor;
  if (vMode == 1) color *= texture(uTexture, vUv);
  fragColor = Compose(color, vOutline, fillCover, shapeCover);
}
)";

GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("interface shader: ") + log);
  }
  return shader;
}

GLuint Link(const char* vertexSource, const char* fragmentSource) {
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw std::runtime_error(std::string("interface shader: ") + log);
  }
  return program;
}

void Attribute(GLuint index, GLint components, GLenum type, bool normalized, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, components, type, normalized ? GL_TRUE : GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

struct UiRenderer::Gpu {
  struct UploadedTexture {
    std::weak_ptr<Texture> source;
    GLuint id = 0;
  };

  GLuint program = 0;
  GLint screenUniform = -1;
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLuint blank = 0;  // bound when a command samples nothing
  std::unordered_map<const Texture*, UploadedTexture> textures;

  Gpu() {
    program = Link(kVertexShader, kFragmentShader);
    screenUniform = glGetUniformLocation(program, "uScreen");
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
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
    const std::uint8_t white[4] = {255, 255, 255, 255};
    blank = MakeTexture(1, 1, Texture::Format::Rgba8, white);
  }

  /// Deletes the GL objects; without it they go with the context.
  void Free() {
    for (auto& [key, uploaded] : textures) glDeleteTextures(1, &uploaded.id);
    glDeleteTextures(1, &blank);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
  }

  static GLuint MakeTexture(int width, int height, Texture::Format format, const void* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    bool rgba = format == Texture::Format::Rgba8;
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, width, height, 0, rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                 pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
  }

  /// Binds the texture, uploading it or its changed rows first.
  void Bind(const std::shared_ptr<Texture>& texture) {
    if (!texture) {
      glBindTexture(GL_TEXTURE_2D, blank);
      return;
    }
    auto [it, added] = textures.try_emplace(texture.get());
    UploadedTexture& uploaded = it->second;
    if (!added && uploaded.source.lock() != texture) {  // a new texture where a freed one lived
      glDeleteTextures(1, &uploaded.id);
      added = true;
    }
    auto rows = texture->TakeChangedRows();
    if (added) {
      uploaded = {texture,
                  MakeTexture(texture->width(), texture->height(), texture->format(), texture->pixels().data())};
      return;
    }
    glBindTexture(GL_TEXTURE_2D, uploaded.id);
    if (rows.first == rows.second) return;
    bool rgba = texture->format() == Texture::Format::Rgba8;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::uint8_t* first =
        texture->pixels().data() + static_cast<std::size_t>(rows.first) * texture->width() * texture->bytesPerPixel();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture->width(), rows.second - rows.first,
                    rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, first);
  }

  void ForgetFreedTextures() {
    std::erase_if(textures, [](auto& entry) {
      if (!entry.second.source.expired()) return false;
      glDeleteTextures(1, &entry.second.id);
      return true;
    });
  }
};

UiRenderer::UiRenderer() = default;
UiRenderer::~UiRenderer() = default;

void UiRenderer::Release() {
  if (gpu_) gpu_->Free();
  gpu_.reset();
}

void UiRenderer::Draw(const UiMesh& mesh, Vec2 screenSize) {
  drawCalls_ = 0;
  if (!gpu_) gpu_ = std::make_unique<Gpu>();
  gpu_->ForgetFreedTextures();
  if (mesh.commands().empty()) return;

  glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(gpu_->program);
  glUniform2f(gpu_->screenUniform, screenSize.x, screenSize.y);
  glBindVertexArray(gpu_->vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu_->vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(UiVertex)),
               mesh.vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
               mesh.indices().data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  for (const DrawCommand& command : mesh.commands()) {
    gpu_->Bind(command.texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(command.firstIndex) * sizeof(std::uint32_t)));
    ++drawCalls_;
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace eng::ui
