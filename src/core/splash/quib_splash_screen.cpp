/*
 * Ties the splash scene to the loader, which stays in WaitSplash until the flag set here is true.
 */
#include "core/splash/quib_splash_screen.h"

#include "core/settings/quib_game_settings.h"
#include "core/startup/quib_loader.h"
#include "engine/engine.h"

namespace core {

void QuibSplashScreen::OnStart() {
  // Given as owner, this component is skipped by the loader once destroyed.
  QuibLoader::AddProgressReceiver(*this, [this](const std::string& message) { UpdateStateLoaded(message); });
}

void QuibSplashScreen::OnFrame() {
  auto* settings = QuibGameSettings::Instance();
  // Settings may not exist yet, so this is tried each frame.
  if (settings && !settings->splashScreenLoaded()) settings->setSplashScreenLoaded(true);
}

void QuibSplashScreen::UpdateStateLoaded(const std::string& message) {
  if (textLoaded) textLoaded->SetText(message);
}

void QuibSplashScreenController::OnStart() {
  if (prefabWindowLoaded) engine().Instantiate(*prefabWindowLoaded);
}

}  // namespace core
