#pragma once

#include <functional>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/resources/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace core {

/// Screenshots of the whole screen, optionally capped in size, or of one camera. The callback is
/// called unguarded; a failure in it ends the capture.
class QuibScreenUtil {
 public:
  using Callback = std::function<void(std::shared_ptr<eng::Texture>)>;

  /// The screen as drawn at the end of this frame, in RGB24 at full size.
  static void TakeScreenshot(Callback callback);
  /// With `maxSize` above 0 and below the longer screen side, the picture is scaled down (nearest
  /// pixel, RGBA32) so that its longer side is `maxSize`.
  static void TakeScreenshot(int maxSize, Callback callback);
  /// What `camera` sees at the screen's present size, rendered once in this frame's late step.
  static void TakeScreenshot(eng::Camera& camera, Callback callback);

  /// Renders its camera once into a texture on its first late step, then destroys its object.
  class CameraScreenshot : public eng::Component {
   public:
    eng::Ref<eng::Camera> m_camera;
    Callback m_callback;
    int resWidth = 0;
    int resHeight = 0;

    void OnLateFrame() override;

   private:
    bool done_ = false;
  };
};

}  // namespace core
