/*
 * Draws the registered cameras' pictures each time Draw runs. For one camera the renderables fill
 * a draw list; its items are culled, sorted and joined into batches that point into one instance
 * array, which is uploaded once before drawing starts. The passes then follow in a fixed order:
 * shadow map, opaque surfaces, copies of them, transparent surfaces, presentation. GL objects and
 * reusable lists live in Gpu, made when the first camera is rendered with an open display and
 * dropped by Quit.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/gl/shader_library.h"
#include "engine/render/gl/submissions.h"
#include "engine/render/light.h"
#include "engine/render/shadow_cache.h"

namespace eng {
namespace {

/// Per-instance data, as the surface shader reads it from locations 4 to 11.
struct Instance {
  Mat4 model;
  Vec4 normal0;
  Vec4 normal1;
  Vec4 normal2;
  Color tint;
};
// 64 bytes of matrix, three times 16 of normals and 16 of tint. SetInstancePointers steps through
// them by sizeof(Vec4), so padding would shift what the shader reads.
static_assert(sizeof(Instance) == 128);

// The inverse transpose keeps normals square to the surface under uneven scaling: a scale of (2,
// 1, 1) gives (0.5, 1, 1). Lengths may change, and the vertex shader normalises them.
Instance MakeInstance(const Mat4& model, const Color& tint) {
  glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
  return {model, Vec4(normal[0], 0), Vec4(normal[1], 0), Vec4(normal[2], 0), tint};
}

/// The six planes of a view-projection, pointing inward.
struct Frustum {
  std::array<Vec4, 6> planes;
  explicit Frustum(const Mat4& m) {
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    // A point is inside when -w <= x <= w, which is w + x >= 0 and w - x >= 0; the same holds for
    // y and z. The planes are not normalised, since Sees only looks at signs.
    planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
  }
  bool Sees(const RenderBounds& box) const {
    if (box.empty()) return false;
    // For each plane only the corner furthest along its normal matters: if that one is outside, so
    // is the whole box. A box near the frustum's edge may pass without being visible, which costs
    // a draw but loses nothing.
    for (const Vec4& p : planes) {
      Vec3 n(p);
      Vec3 far(n.x >= 0 ? box.max.x : box.min.x, n.y >= 0 ? box.max.y : box.min.y, n.z >= 0 ? box.max.z : box.min.z);
      if (glm::dot(n, far) + p.w < 0) return false;
    }
    return true;
  }
};

/// A run of instances of one mesh and material: one draw call. Only runs that receive shadows
/// pay for sampling the shadow map.
struct Batch {
  Mesh* mesh;
  Material* material;
  std::size_t firstInstance;
  int count;
  bool receivesShadows = false;
};

/// The texels of a map of `size` that a box, already in the map's clip space, can reach.
TexelRect TexelsOf(const RenderBounds& clip, int size) {
  // A margin of one texel is added on each side: on a map of 1024, a box from -0.5 to 0 covers
  // texels 256 to 512 and gives 255 to 513.
  const auto toTexel = [&](float ndc) { return (ndc * 0.5f + 0.5f) * static_cast<float>(size); };
  // Clamping comes before the cast, because converting a float too large for an int is undefined.
  const auto clamp = [&](float texel) { return static_cast<int>(std::clamp(texel, 0.0f, static_cast<float>(size))); };
  return {clamp(std::floor(toTexel(clip.min.x)) - 1), clamp(std::floor(toTexel(clip.min.y)) - 1),
          clamp(std::ceil(toTexel(clip.max.x)) + 1), clamp(std::ceil(toTexel(clip.max.y)) + 1)};
}

/// Tells the cache this frame's casters and returns those to draw into the map again: the ones
/// that reach into the parts of it to clear, which go to `clears`. Drawing an unchanged caster
/// beyond them leaves the map as it was, since there it holds that caster's depth or a nearer one.
std::vector<const DrawList::MeshItem*> CastersToDrawAgain(ShadowCache& cache,
                                                          const std::vector<const DrawList::MeshItem*>& casters,
                                                          const Mat4& lightViewProj, int size, float depthBias,
                                                          std::vector<TexelRect>& clears) {
  std::vector<ShadowCache::Caster> seen;
  seen.reserve(casters.size());
  for (const DrawList::MeshItem* item : casters) {
    // The same choice as addRuns makes for shadows, so the rectangle belongs to the shape that is
    // really drawn.
    const Mesh* shape = item->mesh->shadowMesh ? item->mesh->shadowMesh.get() : item->mesh;
    seen.push_back({shape, shape->revision(), item->model,
                    TexelsOf(shape->bounds().Transformed(lightViewProj * item->model), size),
                    item->material->wave.amplitude != 0});
  }
  clears = cache.Update(lightViewProj, size, depthBias, seen);
  std::vector<const DrawList::MeshItem*> again;
  for (std::size_t i = 0; i < casters.size(); ++i) {
    const auto reaches = [&](const TexelRect& clear) { return clear.Overlaps(seen[i].rect); };
    // A waving caster changes with time alone, so it is drawn every time, even where its matrix
    // and mesh stay the same.
    if (seen[i].animated || std::ranges::any_of(clears, reaches)) again.push_back(casters[i]);
  }
  return again;
}

/// What every surface of one camera's pass shares.
struct PassState {
  CameraView view;
  Vec3 lightDirection{0, 1, 0};  // towards the light
  Vec3 lightColor{0};
  bool shadows = false;
  Mat4 shadowMatrix{1};
  Vec2 shadowTexel{0};
  float shadowNormalBias = 0;
  float shadowStrength = 0;
  unsigned shadowTaps = 0;
  float time = 0;
};

// GLES 3.0 has no base instance for draws, so a batch is reached by moving the pointers instead.
// For a batch starting at instance 3 the base is 3 * 128 = 384, and the tint in slot 7 is at 384 +
// 7 * 16 = 496.
void SetInstancePointers(std::size_t firstInstance) {
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  const std::size_t base = firstInstance * sizeof(Instance);
  for (GLuint slot = 0; slot < 8; ++slot) {
    GLuint location = 4 + slot;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + slot * sizeof(Vec4)));
    glVertexAttribDivisor(location, 1);
  }
}

}  // namespace

struct Renderer::Gpu {
  gl::GpuContext::Token context = gl::GpuContext::Current();  // the names below belong to it
  gl::ShaderLibrary shaders;
  unsigned instanceBuffer = 0;
  std::size_t instanceCapacity = 0;
  unsigned emptyArray = 0;
  unsigned shadowFbo = 0;
  unsigned shadowTexture = 0;
  int shadowSize = 0;
  ShadowCache shadowCache;
  int windowSamples = 0;
  int windowDepthBits = 0;
  std::shared_ptr<RenderTarget> scene;
  // One mesh for each geometry batch of a pass, refilled in the next. Pointers keep the meshes in
  // place when the vector grows, as batches already made refer to them.
  std::vector<std::unique_ptr<Mesh>> scratch;
  std::shared_ptr<Texture> white = Texture::Solid(colors::kWhite);
  // Per camera pass.
  DrawList list;
  std::vector<Instance> instances;
  std::vector<Batch> shadowBatches;
  std::vector<TexelRect> shadowClears;  // the parts of the map to draw again
  std::vector<Batch> opaque;
  std::vector<Batch> transparent;
  gl::Program* program = nullptr;
  Material* material = nullptr;

  Gpu() {
    glGenBuffers(1, &instanceBuffer);
    glGenVertexArrays(1, &emptyArray);
    // GL_SAMPLES and GL_DEPTH_BITS describe the bound framebuffer, so the window's is bound for
    // the questions and the former one put back. RenderCamera compares the answers with what a
    // camera needs.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_SAMPLES, &windowSamples);
    glGetIntegerv(GL_DEPTH_BITS, &windowDepthBits);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  }
  ~Gpu() {
    if (!gl::GpuContext::Alive(context)) return;  // they went with it
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteVertexArrays(1, &emptyArray);
    ReleaseShadowMap();
  }

  void ReleaseShadowMap() {
    if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
    if (shadowTexture) glDeleteTextures(1, &shadowTexture);
    shadowFbo = shadowTexture = 0;
    shadowSize = 0;
    // The cache describes what the deleted map held; a new one starts with undefined depths and
    // has to be drawn in full.
    shadowCache.Forget();
  }

  void EnsureShadowMap(int size) {
    if (size == shadowSize) return;
    ReleaseShadowMap();
    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    // Linear filtering of a comparison gives each tap a 2x2 blend for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    shadowSize = size;
  }

  RenderTarget& SceneTarget(int width, int height, int samples) {
    if (!scene || scene->width() != width || scene->height() != height || scene->samples() != samples) {
      scene = std::make_shared<RenderTarget>(width, height, 24, samples);
      scene->SetFilterMode(FilterMode::Bilinear);
    }
    return *scene;
  }

  void UploadInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const std::size_t bytes = instances.size() * sizeof(Instance);
    if (instances.size() > instanceCapacity) {
      // Doubling keeps reallocation rare as scenes grow: with room for 100, a need of 120 gives
      // 200 and a need of 300 gives 300. The buffer never shrinks.
      instanceCapacity = std::max(instances.size(), instanceCapacity * 2);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity * sizeof(Instance)), nullptr,
                   GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
  }
};

Renderer::Renderer(Display& display) : display_(display) {
  quality_ = static_cast<int>(qualityLevels.size()) - 1;
  // Components enabled before the renderer joined are picked up here.
  if (Engine::Exists()) {
    // A component that has also registered itself is not listed twice, as the Add methods skip
    // duplicates.
    for (Camera* camera : Engine::Current().FindObjectsOfType<Camera>()) AddCamera(*camera);
    for (DirectionalLight* light : Engine::Current().FindObjectsOfType<DirectionalLight>()) AddLight(*light);
    for (Renderable* renderable : Engine::Current().FindObjectsOfType<Renderable>()) AddRenderable(*renderable);
  }
}

Renderer::~Renderer() = default;

void Renderer::Quit() { gpu_.reset(); }

// An index out of range is clamped, so with three levels 7 selects 2. Listeners run after quality_
// has changed and can read the new level, and choosing the current level raises nothing.
void Renderer::SetQualityLevel(int index) {
  index = std::clamp(index, 0, static_cast<int>(qualityLevels.size()) - 1);
  if (index == quality_) return;
  quality_ = index;
  qualityChanged.Raise(index);
}

const QualityLevel& Renderer::quality() const {
  static const QualityLevel kFallback{"Default"};
  if (qualityLevels.empty()) return kFallback;
  // Clamped again because qualityLevels may have been shortened since the level was chosen.
  return qualityLevels[static_cast<std::size_t>(std::clamp(quality_, 0, static_cast<int>(qualityLevels.size()) - 1))];
}

const GraphicsInfo& Renderer::graphicsInfo() {
  // Asked once and kept. A call before the display opens throws and stores nothing, so a later one
  // can still succeed.
  if (!info_) {
    if (!display_.open()) throw std::logic_error("graphics queries need an open display");
    info_ = std::make_unique<GraphicsInfo>(QueryGraphicsInfo());
  }
  return *info_;
}

DirectionalLight* Renderer::light() const {
  for (DirectionalLight* light : lights_) {
    if (light->activeAndEnabled()) return light;
  }
  return nullptr;
}

void Renderer::AddCamera(Camera& camera) {
  if (std::ranges::find(cameras_, &camera) == cameras_.end()) cameras_.push_back(&camera);
}
void Renderer::RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }
void Renderer::AddLight(DirectionalLight& light) {
  if (std::ranges::find(lights_, &light) == lights_.end()) lights_.push_back(&light);
}
void Renderer::RemoveLight(DirectionalLight& light) { std::erase(lights_, &light); }
void Renderer::AddRenderable(Renderable& renderable) {
  if (std::ranges::find(renderables_, &renderable) == renderables_.end()) renderables_.push_back(&renderable);
}
void Renderer::RemoveRenderable(Renderable& renderable) { std::erase(renderables_, &renderable); }

void Renderer::Draw() {
  lastStats_ = stats_;
  stats_ = {};
  if (!display_.open() || display_.minimized()) return;
  // A copy is sorted, which leaves cameras_ in order of registration; the stable sort keeps that
  // order for equal depths.
  std::vector<Camera*> order = cameras_;
  std::ranges::stable_sort(order, [](Camera* a, Camera* b) { return a->depth < b->depth; });
  bool screenDrawn = false;
  for (Camera* camera : order) {
    screenDrawn = screenDrawn || !camera->targetTexture;
    RenderCamera(*camera);
  }
  if (!screenDrawn) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, display_.width(), display_.height());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  lastStats_ = stats_;
}

namespace {

// Every difference in the result is another program to compile. A textured material that receives
// shadows at four taps under linear fog gives 1 + 4 + 64 + 8 = 77.
unsigned FeaturesFor(const Batch& batch, const PassState& pass, const Environment& environment) {
  const Material& material = *batch.material;
  using namespace gl::features;
  unsigned bits = 0;
  if (material.mainTexture) bits |= kTexture;
  if (material.unlit) bits |= kUnlit;
  if (!material.unlit && pass.shadows && batch.receivesShadows) bits |= kShadows | pass.shadowTaps;
  // Materials clear of fog share the fogged programs, with fog parameters that leave them clear:
  // every program kept costs the driver memory.
  if (environment.fog.enabled) {
    bits |= environment.fog.mode == FogMode::Linear        ? kFogLinear
            : environment.fog.mode == FogMode::Exponential ? kFogExp
                                                           : kFogExp2;
  }
  if (material.wave.amplitude != 0) bits |= kWave;
  return bits;
}

void SetPassUniforms(gl::Program& program, const PassState& pass, const Environment& environment) {
  program.Set("uViewProj", pass.view.viewProjection);
  program.Set("uCameraPos", pass.view.position);
  program.Set("uTime", pass.time);
  program.Set("uLightDir", pass.lightDirection);
  program.Set("uLightColor", pass.lightColor);
  program.Set("uAmbientSky", Vec3(environment.ambientSky));
  program.Set("uAmbientGround", Vec3(environment.ambientGround));
  program.Set("uFogColor", Vec3(environment.fog.color));
  if (pass.shadows) {
    program.Set("uShadowMatrix", pass.shadowMatrix);
    program.Set("uShadowTexel", pass.shadowTexel);
    program.Set("uShadowNormalBias", pass.shadowNormalBias);
    program.Set("uShadowStrength", pass.shadowStrength);
  }
}

void SetMaterialUniforms(gl::Program& program, Material& material, float time, const Environment& environment) {
  program.Set("uColor", material.color);
  // A linear fog that starts and ends far beyond any view, and an exponential one of no density.
  const FogSettings& fog = environment.fog;
  // For a material without fog, linear clearness is about 1e30 / 0.0001, clamped to 1, and the
  // exponential kinds give exp(0) = 1.
  program.Set("uFogParams", material.fog ? Vec3(fog.start, fog.end, fog.density) : Vec3(1e30f, 1e30f, 0));
  program.Set("uEmission", Vec3(material.emission));
  program.Set("uSpecular", Vec2(material.specular, material.shininess));
  Vec2 offset = material.mainTextureOffset + material.textureScroll * time;
  offset -= glm::floor(offset);  // keeps precision as time grows
  program.Set("uUvTransform", Vec4(material.mainTextureScale, offset));
  program.Set("uWave", Vec3(material.wave.amplitude, material.wave.frequency, material.wave.speed));
  // Without a texture the last one stays bound, but the program is then built without TEXTURE and
  // does not read it.
  if (material.mainTexture) material.mainTexture->Bind(0);
}

void ApplyBlend(const Material& material) {
  if (material.doubleSided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
  }
  if (material.depthTest) {
    glEnable(GL_DEPTH_TEST);
  } else {
    // With the test off GL writes no depth either, whatever the mask set below.
    glDisable(GL_DEPTH_TEST);
  }
  switch (material.blend) {
    case BlendMode::Opaque:
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
      break;
    case BlendMode::Transparent:
      glEnable(GL_BLEND);
      // Alpha has factors of its own so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5
      // = 0.75, where the colour's factors would give 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      // Depth is tested but not written, so that a transparent surface does not hide others drawn
      // after it.
      glDepthMask(GL_FALSE);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      glDepthMask(GL_FALSE);
      break;
  }
}

}  // namespace

// Renders one camera from gathering to presentation. Every batch must exist before
// UploadInstances, since they all refer to that one array, and the shadow map must be complete
// before the surfaces that sample it.
void Renderer::RenderCamera(Camera& camera) {
  if (!display_.open()) return;
  if (!gpu_) gpu_ = std::make_unique<Gpu>();
  Gpu& g = *gpu_;
  const QualityLevel& q = quality();
  ++stats_.cameras;

  // Gather.
  CameraView view{
      camera.transform().position(), camera.transform().rotation(), camera.viewMatrix(), camera.projectionMatrix(), {}};
  view.viewProjection = view.projection * view.view;
  g.list.Reset(view);
  for (Renderable* renderable : renderables_) {
    // Keeps the shift within the mask's 32 bits; a layer of 40 counts as 31.
    const int layer = std::clamp(renderable->object().layer, 0, 31);
    if (camera.cullingMask & (1u << layer)) renderable->Collect(g.list);
  }

  PassState pass;
  pass.view = view;
  // Wrapped each hour, in double, so that the float given to the shaders keeps its fine steps.
  pass.time = static_cast<float>(std::fmod(engine().time().time(), 3600.0));
  DirectionalLight* sun = light();
  if (sun) {
    // The sun's direction is the way its light travels, while the shaders take dot products with
    // the way towards it. With no sun the light colour stays black, which leaves ambient light and
    // emission.
    pass.lightDirection = -glm::normalize(sun->direction());
    pass.lightColor = Vec3(sun->color) * sun->intensity;
  }

  g.instances.clear();
  g.shadowBatches.clear();
  g.shadowClears.clear();
  g.opaque.clear();
  g.transparent.clear();
  const bool instancing = pipeline.instancing;
  auto addRuns = [&](const std::vector<const DrawList::MeshItem*>& items, std::vector<Batch>& out, bool forShadow) {
    // Joins an item to the last batch when mesh, material and shadow flag agree, so only
    // neighbours merge: A A B A makes three batches, and the order of items matters. The last test
    // in joins guards the shared array: the batch's instances must end where the next one is
    // added.
    for (const DrawList::MeshItem* item : items) {
      Mesh* mesh = forShadow && item->mesh->shadowMesh ? item->mesh->shadowMesh.get() : item->mesh;
      const bool receives = !forShadow && item->receiveShadows;
      const bool joins = instancing && !out.empty() && out.back().mesh == mesh &&
                         out.back().material == item->material && out.back().receivesShadows == receives &&
                         out.back().firstInstance + static_cast<std::size_t>(out.back().count) == g.instances.size();
      if (joins) {
        ++out.back().count;
      } else {
        out.push_back({mesh, item->material, g.instances.size(), 1, receives});
      }
      g.instances.push_back(MakeInstance(item->model, item->tint));
    }
  };

  // Shadows: fit an orthographic box around what the camera sees within reach and what casts into it.
  const bool wantsShadows = pipeline.shadows && camera.renderShadows && sun && sun->shadows && q.shadowMapSize > 0;
  Mat4 lightViewProj{1};
  if (wantsShadows) {
    Vec3 dir = glm::normalize(sun->direction());
    // Looking almost straight up or down, kUp would be nearly parallel to the view and leave the
    // roll undefined, so another axis takes over.
    Quat lightRotation = LookRotation(dir, std::abs(dir.y) > 0.99f ? kForward : kUp);
    // A rotation without a shift: light space keeps the world's origin, so the snapping to texels
    // below is relative to the world and not to the camera.
    Mat4 toLight = glm::mat4_cast(glm::inverse(lightRotation));
    RenderBounds receivers;
    float reach = std::min(camera.farClip, q.shadowDistance);
    Mat4 sliceInverse = glm::inverse(
        glm::perspective(camera.fieldOfView * kDegToRad, camera.aspect(), camera.nearClip, reach) * view.view);
    // The three bits of corner pick the signs of x, y and z: 5 is binary 101 and gives (1, -1, 1).
    // Each corner of the view, cut off at reach, goes back to the world, and the division by w
    // undoes the perspective.
    for (int corner = 0; corner < 8; ++corner) {
      Vec4 ndc((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1, 1);
      Vec4 world = sliceInverse * ndc;
      receivers.Encapsulate(Vec3(toLight * Vec4(Vec3(world) / world.w, 1)));
    }
    std::vector<const DrawList::MeshItem*> casters;
    RenderBounds casterBox;
    for (const auto& item : g.list.meshes()) {
      if (!item.castShadows || item.material->transparent()) continue;
      RenderBounds inLight = item.bounds.Transformed(toLight);
      casters.push_back(&item);
      casterBox.Encapsulate(inLight);
    }
    Vec3 lo = glm::max(receivers.min, casterBox.min);
    Vec3 hi = glm::min(receivers.max, casterBox.max);
    if (!(lo.x < hi.x && lo.y < hi.y)) {
      // Nothing casts into view: an empty map over what is seen keeps the picture the same
      // and spares building every surface's program a second time without shadows.
      casters.clear();
      casterBox = receivers;
      lo = receivers.min;
      hi = receivers.max;
    }
    if (lo.x < hi.x && lo.y < hi.y) {
      g.EnsureShadowMap(q.shadowMapSize);
      const float size = static_cast<float>(q.shadowMapSize);
      // Whole texels, so that the map does not crawl as the camera moves.
      Vec2 texel = (Vec2(hi) - Vec2(lo)) / size;
      // The larger side decides, so texels are square: a box of 102.4 by 51.2 on a map of 1024 has
      // a unit of 0.1.
      float unit = std::max(texel.x, texel.y);
      // Rounding down to whole units moves the box in texel steps: with a unit of 0.1, 3.27
      // becomes 3.2. Near depth comes from the casters alone, as one between the sun and the view
      // still has to be in the map.
      lo = Vec3(glm::floor(Vec2(lo) / unit) * unit, casterBox.min.z - 1);
      hi = Vec3(Vec2(lo) + Vec2(unit * size), std::max(receivers.max.z, casterBox.max.z) + 1);
      lightViewProj = glm::ortho(lo.x, hi.x, lo.y, hi.y, lo.z, hi.z) * toLight;
      Mat4 toTexture = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
      pass.shadows = true;
      pass.shadowMatrix = toTexture * lightViewProj;
      pass.shadowTexel = Vec2(1.0f / size);
      // From texels to world units: a bias of 1.5 with texels of 0.1 pushes by 0.15.
      pass.shadowNormalBias = sun->shadowNormalBias * unit;
      pass.shadowStrength = std::clamp(sun->shadowStrength, 0.0f, 1.0f);
      pass.shadowTaps = q.shadowTaps >= 9   ? gl::features::kShadowTaps9
                        : q.shadowTaps >= 4 ? gl::features::kShadowTaps4
                                            : 0;
      Frustum lightFrustum(lightViewProj);
      std::erase_if(casters, [&](const DrawList::MeshItem* item) { return !lightFrustum.Sees(item->bounds); });
      casters = CastersToDrawAgain(g.shadowCache, casters, lightViewProj, q.shadowMapSize, sun->shadowDepthBias,
                                   g.shadowClears);
      // addRuns joins only neighbours, so casters are put in run order first; the depth test makes
      // their order irrelevant to the picture.
      std::ranges::sort(casters, [](const auto* a, const auto* b) { return RunOrder(*a, *b); });
      addRuns(casters, g.shadowBatches, true);
    }
  }

  // Opaque and transparent surfaces the camera sees.
  Frustum frustum(view.viewProjection);
  std::vector<const DrawList::MeshItem*> opaque;
  std::vector<const DrawList::MeshItem*> transparent;
  for (const auto& item : g.list.meshes()) {
    if (!frustum.Sees(item.bounds)) continue;
    (item.material->transparent() ? transparent : opaque).push_back(&item);
  }
  SortNearestFirst(opaque, view.position);
  addRuns(opaque, g.opaque, false);

  // Transparent meshes and rebuilt geometry, far to near; geometry of one material merges when allowed.
  struct Far {
    float distance;
    const DrawList::MeshItem* mesh;
    const DrawList::GeometryItem* geometry;
  };
  std::vector<Far> far;
  far.reserve(transparent.size());
  for (const auto* item : transparent)
    far.push_back({glm::distance(item->bounds.center(), view.position), item, nullptr});
  std::vector<const DrawList::GeometryItem*> opaqueGeometry;
  for (const auto& item : g.list.geometry()) {
    if (!frustum.Sees(item.bounds)) continue;
    if (item.material->transparent()) {
      far.push_back({glm::distance(item.bounds.center(), view.position), nullptr, &item});
    } else {
      opaqueGeometry.push_back(&item);
    }
  }
  std::ranges::stable_sort(far, [](const Far& a, const Far& b) {
    Material* ma = a.mesh ? a.mesh->material : a.geometry->material;
    Material* mb = b.mesh ? b.mesh->material : b.geometry->material;
    // The queue outranks distance, so content can force a layer over others that are nearer. Equal
    // distances keep the order they were added in.
    if (ma->renderQueue != mb->renderQueue) return ma->renderQueue < mb->renderQueue;
    return a.distance > b.distance;
  });
  std::size_t scratchUsed = 0;
  auto geometryBatch = [&](std::vector<Batch>& out, const std::vector<const DrawList::GeometryItem*>& items) {
    // scratchUsed counts the meshes taken in this pass, so two batches never share one; the pool
    // grows to the largest pass and is then reused.
    if (scratchUsed == g.scratch.size()) {
      g.scratch.push_back(std::make_unique<Mesh>());
      g.scratch.back()->dynamic = true;
    }
    Mesh& mesh = *g.scratch[scratchUsed++];
    mesh.vertices.clear();
    mesh.indices.clear();
    for (const auto* item : items) {
      // Indices count from the item's own first vertex, so they move by what is already in the
      // mesh: after 40 vertices, index 2 becomes 42.
      const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
      auto& vertices = g.list.geometryVertices();
      auto& indices = g.list.geometryIndices();
      mesh.vertices.insert(mesh.vertices.end(), vertices.begin() + item->firstVertex,
                           vertices.begin() + item->firstVertex + item->vertexCount);
      for (std::uint32_t i = 0; i < item->indexCount; ++i) mesh.indices.push_back(base + indices[item->firstIndex + i]);
    }
    mesh.Changed();
    out.push_back({&mesh, items.front()->material, g.instances.size(), 1});
    g.instances.push_back(MakeInstance(Mat4(1), colors::kWhite));
  };
  auto geometryRuns = [&](std::vector<Batch>& out, const std::vector<const DrawList::GeometryItem*>& items) {
    std::vector<const DrawList::GeometryItem*> run;
    for (const auto* item : items) {
      // A change of material ends the run; with dynamicBatching off every item ends the one
      // before, so each is drawn by itself.
      if (!run.empty() && (!pipeline.dynamicBatching || run.front()->material != item->material)) {
        geometryBatch(out, run);
        run.clear();
      }
      run.push_back(item);
    }
    if (!run.empty()) geometryBatch(out, run);
  };
  std::ranges::stable_sort(opaqueGeometry, [](auto* a, auto* b) { return a->material < b->material; });
  geometryRuns(g.opaque, opaqueGeometry);
  std::vector<const DrawList::MeshItem*> meshRun;
  std::vector<const DrawList::GeometryItem*> geometryRun;
  for (const Far& entry : far) {
    if (entry.mesh) {
      // A mesh closes the geometry gathered so far, which keeps the far to near order: two
      // geometries, a mesh and a geometry come out in just that sequence. exchange hands the run
      // over and leaves an empty one to fill.
      if (!geometryRun.empty()) geometryRuns(g.transparent, std::exchange(geometryRun, {}));
      addRuns({entry.mesh}, g.transparent, false);
    } else {
      geometryRun.push_back(entry.geometry);
    }
  }
  if (!geometryRun.empty()) geometryRuns(g.transparent, geometryRun);
  g.UploadInstances();

  auto draw = [&](const Batch& batch) {
    batch.mesh->Bind();
    // Bound again after the mesh, as the instance pointers are taken from the buffer bound now.
    glBindBuffer(GL_ARRAY_BUFFER, g.instanceBuffer);
    SetInstancePointers(batch.firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->indices.size()), GL_UNSIGNED_INT, nullptr,
                            batch.count);
    // Shadow draws pass through here too, so drawCalls includes shadowDrawCalls.
    ++stats_.drawCalls;
    stats_.instances += batch.count;
    stats_.triangles += static_cast<long long>(batch.mesh->triangleCount()) * batch.count;
  };

  // Shadow pass.
  glFrontFace(GL_CW);
  if (pass.shadows) {
    glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFbo);
    glViewport(0, 0, g.shadowSize, g.shadowSize);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths away from the light, more on slopes, so that a surface does not shadow
    // itself through rounding.
    glPolygonOffset(1.1f, sun->shadowDepthBias);
    // glClear and drawing both obey the scissor, so what lies beyond the changed parts keeps its
    // depths from earlier frames.
    glEnable(GL_SCISSOR_TEST);
    auto scissor = [](const TexelRect& r) { glScissor(r.x0, r.y0, r.width(), r.height()); };
    TexelRect around = g.shadowClears.empty() ? TexelRect{} : g.shadowClears.front();
    for (const TexelRect& clear : g.shadowClears) {
      scissor(clear);
      glClear(GL_DEPTH_BUFFER_BIT);
      around = around.Union(clear);
    }
    // Drawing uses one rectangle around all the clears, so each batch is drawn once: clears at x 0
    // to 100 and 300 to 400 give 0 to 400.
    scissor(around);
    for (const Batch& batch : g.shadowBatches) {
      gl::Program& program = g.shaders.Depth(batch.material->wave.amplitude != 0);
      program.Use();
      program.Set("uViewProj", lightViewProj);
      program.Set("uTime", pass.time);
      program.Set("uWave",
                  Vec3(batch.material->wave.amplitude, batch.material->wave.frequency, batch.material->wave.speed));
      draw(batch);
      ++stats_.shadowDrawCalls;
    }
    // Left on, it would cut the camera's clear and surfaces to a piece of the shadow map's
    // rectangle.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  // Where the picture goes: the camera's target, an off-screen picture presented afterwards, or the window.
  const bool toScreen = !camera.targetTexture;
  const int samples = camera.antialiasing ? q.msaaSamples : 0;
  const bool smooth = toScreen && camera.antialiasing && q.smoothEdges;
  const float scale = toScreen ? std::clamp(q.renderScale, 0.25f, 2.0f) : 1.0f;
  const bool keepColor = camera.requiresColorTexture == CameraTextureOption::On ||
                         (camera.requiresColorTexture == CameraTextureOption::UsePipeline && pipeline.colorTexture);
  // The window is drawn to directly only when no later step needs the picture and its samples
  // match. For example, a level with four samples on a window with none goes off-screen, as does a
  // renderScale of 0.75.
  const bool offscreen = toScreen && (camera.postProcessing || smooth || scale != 1.0f || camera.requiresDepthTexture ||
                                      keepColor || samples != g.windowSamples || g.windowDepthBits == 0);
  RenderTarget* target = camera.targetTexture.get();
  // A width of 1280 at a scale of 0.75 gives 960; the lower bound of 1 keeps a tiny window from
  // asking for an empty target.
  const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(camera.pixelWidth()) * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(camera.pixelHeight()) * scale)));
  if (offscreen) target = &g.SceneTarget(width, height, samples);
  if (target) {
    target->BindForDrawing();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
  }
  glDepthMask(GL_TRUE);
  if (camera.clearMode == ClearMode::Color) {
    glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clearMode == ClearMode::DepthOnly) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  if (pass.shadows) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, g.shadowTexture);
  }

  // Forgotten for each camera: the shadow pass has changed the current program, and pass uniforms
  // are those of the last camera.
  g.program = nullptr;
  g.material = nullptr;
  gl::Submissions submissions(pipeline, stats_);
  // Opaque surfaces are also handed over at the end of each render queue, so that what content
  // puts in an early one (the sea, most of the picture's pixels) is drawn while the rest is
  // recorded. Transparent ones go by distance, their queues mixed.
  auto surfaces = [&](const std::vector<Batch>& batches, bool byQueue) {
    for (std::size_t i = 0; i < batches.size(); ++i) {
      const Batch& batch = batches[i];
      if (byQueue && i > 0 && batches[i - 1].material->renderQueue != batch.material->renderQueue) {
        submissions.QueueEnded();
      }
      gl::Program& program = g.shaders.Surface(FeaturesFor(batch, pass, environment));
      if (&program != g.program) {
        program.Use();
        SetPassUniforms(program, pass, environment);
        g.program = &program;
        // Material uniforms live in the program too, so a switch of program sets them again even
        // for the same material.
        g.material = nullptr;
      }
      if (batch.material != g.material) {
        SetMaterialUniforms(program, *batch.material, pass.time, environment);
        ApplyBlend(*batch.material);
        g.material = batch.material;
      }
      draw(batch);
      submissions.Recorded(static_cast<long long>(batch.mesh->triangleCount()) * batch.count);
    }
  };
  surfaces(g.opaque, true);

  // Copies of the opaque picture, for transparent surfaces and for later.
  if (target && (camera.requiresDepthTexture || keepColor)) {
    auto copy = [&](std::shared_ptr<RenderTarget>& slot, bool depth) {
      if (!slot || slot->width() != target->width() || slot->height() != target->height()) {
        slot = std::make_shared<RenderTarget>(target->width(), target->height(), depth ? 24 : 0, 0, depth);
      }
      glBindFramebuffer(GL_READ_FRAMEBUFFER, target->drawFramebuffer());
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, slot->drawFramebuffer());
      // The blit also resolves a multisampled target into the copy's single samples. GLES asks for
      // equal rectangles then, and for nearest filtering with depth.
      glBlitFramebuffer(0, 0, target->width(), target->height(), 0, 0, slot->width(), slot->height(),
                        depth ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT, GL_NEAREST);
      target->BindForDrawing();
      return depth ? slot->depthTexture() : slot->texture();
    };
    if (camera.requiresDepthTexture) camera.depthTexture_ = copy(camera.depthCopy_, true);
    if (keepColor) camera.colorTexture_ = copy(camera.colorCopy_, false);
  }

  surfaces(g.transparent, false);

  // Present.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  // The presenting triangle winds counter-clockwise while clockwise is the front here, so culling
  // would remove it.
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  if (target) target->Resolve();
  if (offscreen) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, camera.pixelWidth(), camera.pixelHeight());
    gl::Program& present = g.shaders.Present(camera.postProcessing, smooth);
    present.Use();
    present.Set("uGrade", Vec3(camera.post.contrast, camera.post.saturation, camera.post.vignette));
    present.Set("uTexel",
                Vec2(1.0f / static_cast<float>(target->width()), 1.0f / static_cast<float>(target->height())));
    target->texture()->Bind(0);
    glBindVertexArray(g.emptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
  }

  // Leave the state the interface expects.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, display_.width(), display_.height());
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
  glUseProgram(0);
  // Takes the shadow map off its unit, so that the next camera does not draw into a texture still
  // bound for reading; unit 0 ends as the active one.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace eng
