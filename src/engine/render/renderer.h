#pragma once

#include <memory>
#include <vector>

#include "engine/render/graphics_info.h"
#include "engine/render/render_settings.h"
#include "engine/scene/event.h"
#include "engine/subsystem.h"

namespace eng {

class Camera;
class Display;
class DirectionalLight;
class Renderable;

/// Draws the scene: every enabled camera in order of depth, each with a shadow pass, the opaque
/// surfaces instanced by mesh and material, then the transparent ones far to near, then its
/// presentation. Add it to the engine after the display; it draws in the frame's drawing step and
/// the display presents at the end of the frame, so interface drawing that comes after it in the
/// same step lands on top. When it returns, the window's framebuffer is bound with the full
/// viewport, depth test, blending and culling off, front faces counter-clockwise, no program,
/// vertex array or texture bound on unit 0.
class Renderer : public Subsystem {
 public:
  explicit Renderer(Display& display);
  ~Renderer() override;

  void Draw() override;
  void Quit() override;

  // Set by content and by the graphics switches.
  Environment environment;
  PipelineSettings pipeline;
  /// Lowest first; `SetQualityLevel` picks one.
  std::vector<QualityLevel> qualityLevels = DefaultQualityLevels();

  int qualityLevel() const { return quality_; }
  /// Clamped to the list; raises `qualityChanged` when it changes.
  void SetQualityLevel(int index);
  const QualityLevel& quality() const;
  Event<int> qualityChanged;

  /// The last frame's counts (cameras rendered by hand since then are added to the next).
  const RenderStats& stats() const { return lastStats_; }
  /// Asked once, when first needed; needs the display open.
  const GraphicsInfo& graphicsInfo();
  Display& display() const { return display_; }
  /// The first enabled light, or null.
  DirectionalLight* light() const;

  /// Draws one camera now, into its target or the window.
  void RenderCamera(Camera& camera);

  // Called by the components as they are enabled and disabled.
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);
  void AddLight(DirectionalLight& light);
  void RemoveLight(DirectionalLight& light);
  void AddRenderable(Renderable& renderable);
  void RemoveRenderable(Renderable& renderable);

 private:
  struct Gpu;

  Display& display_;
  std::unique_ptr<Gpu> gpu_;
  std::vector<Camera*> cameras_;
  std::vector<DirectionalLight*> lights_;
  std::vector<Renderable*> renderables_;
  int quality_ = 0;
  RenderStats stats_;
  RenderStats lastStats_;
  std::unique_ptr<GraphicsInfo> info_;
};

}  // namespace eng
