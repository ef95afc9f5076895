#include "packages/device_tools/graphics/quib_camera_settings.h"

#include "engine/scene/scene_object.h"

namespace pkg {

void QuibCameraSettings::OnStart() { cameraData = GetComponent<eng::Camera>(); }

void QuibCameraSettings::OnOffRenderShadows() { cameraData->renderShadows = !cameraData->renderShadows; }

void QuibCameraSettings::OnOffRenderPostProcessing() { cameraData->postProcessing = !cameraData->postProcessing; }

void QuibCameraSettings::OnOffRequiresDepthTexture() {
  cameraData->requiresDepthTexture = !cameraData->requiresDepthTexture;
}

void QuibCameraSettings::OnOffRequiresColorOption() {
  using Option = eng::CameraTextureOption;
  Option& option = cameraData->requiresColorTexture;
  option = option == Option::On ? Option::Off : Option::On;
}

}  // namespace pkg
