#pragma once

#include <memory>
#include <string>

#include "core/settings/quib_game_settings_so.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace core {

/// The splash scene's messenger: it tells the loader on its first frame that the splash is on
/// screen, and shows the loader's progress texts.
class QuibSplashScreen : public eng::Component {
 public:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override { StopAllRoutines(); }
  void UpdateStateLoaded(const std::string& message);
  /// The last progress text shown.
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

/// Shows a window template on the splash when it starts.
class QuibSplashScreenController : public eng::Component {
 public:
  void OnStart() override;

  std::shared_ptr<QuibGameSettingsSo> settingsSo;
  std::shared_ptr<eng::Template> prefabWindowLoaded;
};

/// Holds the splash camera for editor bindings; it does nothing of its own.
class QuibStartSplashController : public eng::Component {
 public:
  void SetupCamera(eng::Ref<eng::Component> splashScreenCamera) { _splashScreenCamera = std::move(splashScreenCamera); }
  void Play() {}

 private:
  eng::Ref<eng::Component> _splashScreenCamera;
};

}  // namespace core
