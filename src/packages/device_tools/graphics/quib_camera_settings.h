#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace pkg {

/// Buttons' switches for the camera on the same object: shadows, post-processing, and the
/// depth and colour copies of its opaque pass. Each call inverts one switch; the camera is
/// taken when the component starts, and a switch used without one throws `eng::DeadReference`.
class QuibCameraSettings : public eng::Component {
 public:
  eng::Ref<eng::Camera> cameraData;

  void OnStart() override;

  void OnOffRenderShadows();
  void OnOffRenderPostProcessing();
  void OnOffRequiresDepthTexture();
  /// Off when it is on; on when it is off or left to the pipeline.
  void OnOffRequiresColorOption();
};

}  // namespace pkg
