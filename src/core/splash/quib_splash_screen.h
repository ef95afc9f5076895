#pragma once

#include <memory>
#include <string>

#include "core/settings/quib_game_settings_so.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text/label.h"

namespace core {

/// The splash scene's messenger: it tells the loader on its first frame that the splash is on
/// screen, and shows the loader's progress texts.
class QuibSplashScreen : public eng::Component {
 public:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override { StopAllRoutines(); }
  /// Shows the text on `textLoaded`; without a label the texts are ignored.
  void UpdateStateLoaded(const std::string& message);

  eng::Ref<eng::ui::Label> textLoaded;
};

/// Shows a window template on the splash when it starts.
class QuibSplashScreenController : public eng::Component {
 public:
  void OnStart() override;

  std::shared_ptr<QuibGameSettingsSo> settingsSo;
  eng::Ref<eng::Camera> splashScreenCamera;
  std::shared_ptr<eng::Template> prefabWindowLoaded;
};

/// Holds the splash background and camera for bindings; it does nothing of its own.
class QuibStartSplashController : public eng::Component {
 public:
  void SetupCamera(eng::Ref<eng::Camera> splashScreenCamera) { _splashScreenCamera = std::move(splashScreenCamera); }
  void Play() {}

  eng::Ref<eng::ui::Image> backgroud;

 private:
  eng::Ref<eng::Camera> _splashScreenCamera;
};

}  // namespace core
