#pragma once

#include <memory>

#include "engine/render/color.h"
#include "engine/render/resources/render_target.h"
#include "engine/scene/component.h"

namespace eng {

/// A half-line in world space.
struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class ClearMode { Color, DepthOnly, Nothing };
/// Whether a camera keeps a copy of its opaque picture: off, on, or as the pipeline says.
enum class CameraTextureOption { Off, On, UsePipeline };

/// Colour grading of a camera's post-processing.
struct PostSettings {
  float contrast = 1.06f;
  float saturation = 1.12f;
  float vignette = 0.22f;
};

/// A perspective view of the scene from its object's place: it looks along its forward (+z) with
/// its up (+y), and fills the window (or its target). Cameras draw in order of `depth`. Screen
/// points are pixels from the bottom-left corner, y up; their z is the distance in front of the camera.
class Camera : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // Set by content.
  /// Vertical field of view in degrees.
  float fieldOfView = 60;
  float nearClip = 0.3f;
  float farClip = 1000;
  Color clearColor{0.345f, 0.859f, 0.902f, 1};
  ClearMode clearMode = ClearMode::Color;
  int depth = 0;
  /// Draws into this target instead of the window.
  std::shared_ptr<RenderTarget> targetTexture;
  /// Bit n set: objects on layer n are drawn.
  unsigned cullingMask = ~0u;

  // Per-camera switches.
  bool renderShadows = true;
  /// Draws off screen and presents through colour grading and vignette.
  bool postProcessing = false;
  /// Smooth edges, as the quality level makes them: multisampling at its sample count, or its
  /// edge smoothing as the picture is presented.
  bool antialiasing = true;
  /// Keeps the depth of the opaque pass in `depthTexture`.
  bool requiresDepthTexture = false;
  /// Keeps the colour of the opaque pass in `colorTexture`, for transparent surfaces to sample.
  CameraTextureOption requiresColorTexture = CameraTextureOption::UsePipeline;
  PostSettings post;

  /// The camera tagged "MainCamera", else the first enabled one; null when there is none.
  static Camera* Main();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;
  Mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }

  Vec3 WorldToScreenPoint(const Vec3& world) const;
  /// The same with x and y in [0, 1] across the view.
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  /// From the near plane through the screen point.
  Ray ScreenPointToRay(const Vec2& screen) const;

  /// Draws now, into `targetTexture` or the window (outside the frame's drawing, for screenshots).
  void Render();

  /// Copies of the opaque pass kept by the switches above; null until drawn with them on.
  const std::shared_ptr<Texture>& depthTexture() const { return depthTexture_; }
  const std::shared_ptr<Texture>& colorTexture() const { return colorTexture_; }

 private:
  friend class Renderer;
  std::shared_ptr<Texture> depthTexture_;
  std::shared_ptr<Texture> colorTexture_;
  std::shared_ptr<RenderTarget> depthCopy_;
  std::shared_ptr<RenderTarget> colorCopy_;
};

}  // namespace eng
