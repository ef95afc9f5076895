#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/base/quib_singleton.h"
#include "core/settings/quib_game_settings_so.h"

namespace core {

/// The settings singleton. When it starts it loads the settings asset and begins the services
/// start-up: the services core's initialisation and an anonymous sign-in, tried again every
/// 15 s of game time until the core reports itself initialised. It also carries the flag by
/// which the splash screen tells the loader that it is on screen.
class QuibGameSettings : public QuibSingleton<QuibGameSettings> {
 public:
  static constexpr std::string_view kFullName = "Quib.QuibCore.Scripts.GameSettings.QuibGameSettings";

  void OnStart() override;

  /// Starts the services start-up, fire and forget.
  static void InitServices();
  static bool ServicesInitializedAndAuthorized();
  static void SetServicesInitializedAndAuthorized(bool value);

  bool splashScreenLoaded() const { return splashScreenLoaded_; }
  void setSplashScreenLoaded(bool loaded) { splashScreenLoaded_ = loaded; }
  eng::Vec4 SplashScreenColor() const { return quibGameSettingsSo->splashScreenColor; }
  std::string AppVersion() const;

  /// The loaded asset; null before the start handler or when it could not be loaded.
  std::shared_ptr<QuibGameSettingsSo> quibGameSettingsSo;

 private:
  static eng::Task<> RunServicesStartup();
  static eng::Task<> TryInitializeServices();
  bool splashScreenLoaded_ = false;
};

}  // namespace core
