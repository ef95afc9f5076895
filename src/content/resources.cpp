/*
 * Fills the engine's resource store with the settings, templates and loader that other code looks
 * up by name. Settings kept in JSON are registered as factories that read their file, while the
 * rest is built here in code and added as finished objects. The names are the link to the readers,
 * so changing one means changing its lookups too.
 */
#include "content/resources.h"

#include "content/consoles/console_templates.h"
#include "content/sounds/sound_assets.h"
#include "content/splash_scene.h"
#include "content/ux/default_ux.h"
#include "core/settings/quib_game_settings_so.h"
#include "core/splash/quib_packet.h"
#include "core/splash/quib_packet_loader.h"
#include "core/ui/quib_review.h"
#include "core/ui/quib_ui_manager.h"
#include "core/ui/quib_user_settings.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "platform/services/game_analytics.h"
#include "services/ads/quib_remote_config_load.h"

namespace content {
namespace {

// Gives the loader a single packet, the bundle called "Bundle"; further startup packets would be
// appended to the same list.
std::shared_ptr<core::QuibPacketLoader> MakePacketLoader() {
  auto loader = std::make_shared<core::QuibPacketLoader>();
  loader->name = "QuibPacketLoader";
  auto bundle = std::make_shared<core::LoadPacketBundle>();
  bundle->name = "StartupBundle";
  bundle->namePacket = "Bundle";
  loader->packets.push_back(bundle);
  return loader;
}

std::shared_ptr<core::QuibUiManagerSettings> MakeUiManagerSettings() {
  auto settings = std::make_shared<core::QuibUiManagerSettings>();
  settings->name = "QuibUiManagerSettings";
  // The template holds a recipe, not a canvas: its lambda equips whatever root object it is given,
  // and captures nothing.
  settings->mainCanvas = std::make_shared<eng::Template>("[Quib] MainCanvas", [](eng::SceneObject& root) {
    root.AddComponent<eng::ui::RectTransform>();
    root.AddComponent<eng::ui::Canvas>().sortOrder = 10;
  });
  return settings;
}

// The game-analytics service's object, as the service ships it: its component keeps the
// object across scene loads.
std::shared_ptr<eng::Template> MakeGameAnalyticsTemplate() {
  return std::make_shared<eng::Template>("GameAnalytics",
                                         [](eng::SceneObject& root) { root.AddComponent<plat::GameAnalytics>(); });
}

}  // namespace

// Both the finished objects and the factories go into the store passed in, and nothing is kept on
// the side. assetsDir is needed only for building the three file paths.
void RegisterResources(eng::Resources& resources, const std::filesystem::path& assetsDir) {
  auto settingsFile = assetsDir / "settings" / "QuibGameSettings.json";
  // The lambda holds its own copy of the path, as the local variable is gone once this function
  // returns and the factory may run later.
  resources.AddFactory("QuibGameSettings",
                       [settingsFile] { return core::QuibGameSettingsSo::LoadFromFile(settingsFile); });
  auto adsFile = assetsDir / "settings" / "RemoteSettings.json";
  resources.AddFactory("RemoteSettings", [adsFile] { return svc::RemoteSettings::LoadFromFile(adsFile); });
  auto reviewFile = assetsDir / "settings" / "QuibReviewSettings.json";
  resources.AddFactory(core::QuibReviewSettings::kResourceName,
                       [reviewFile] { return core::QuibReviewSettings::LoadFromFile(reviewFile); });
  resources.Add("QuibUiManagerSettings", MakeUiManagerSettings());
  resources.Add("GameAnalytics", MakeGameAnalyticsTemplate());
  // The arena offers no user settings of its own: its sound and vibration switches are the
  // default settings screen's.
  auto userSettings = std::make_shared<core::QuibUserGameSettingsSo>();
  // The object's own name repeats the key it is added under, as with the UI manager settings and
  // the packet loader.
  userSettings->name = "QuibUserGameSettings";
  resources.Add("QuibUserGameSettings", userSettings);
  resources.Add("QuibPacketLoader", MakePacketLoader());
  resources.Add("SplashTitle", SplashTitleWindow());
  resources.Add(kFpsConsole, FpsConsoleTemplate());
  resources.Add(kDebugConsole, DebugConsoleTemplate());
  sounds::RegisterSoundAssets(resources);
  // This key, like that of the review settings, is a constant of the settings class, so
  // registration and lookup can share one spelling.
  resources.Add(game::QuibDefaultUxSettings::kResourceName, MakeDefaultUxSettings());
}

}  // namespace content
