/*
 * Gathers the functions that the application passes to the engine's boot, each paired with the
 * phase it belongs to. Nothing is run here: the list holds function pointers, and the engine gets
 * them when the application is constructed.
 */
#include "app/start_hooks.h"

#include "core/settings/quib_game_settings_cloud.h"
#include "core/sound/legacy_sound_manager.h"
#include "core/startup/quib_game_core.h"
#include "core/ui/quib_ui_manager.h"
#include "core/ui/quib_user_settings.h"
#include "game/game_loader.h"
#include "game/ux/quib_default_ux.h"
#include "packages/sound/sound_manager.h"
#include "services/ads/quib_remote_config_load.h"
#include "services/analytics/game_analytics_provider.h"
#include "services/analytics/quib_retention_detector.h"
#include "services/analytics/social_providers.h"

namespace app {

std::vector<eng::StartHook> StartHooks() {
  using eng::StartPhase;
  // The core's own hooks form the start of the list and bring their own phases; the application's
  // are appended to them.
  std::vector<eng::StartHook> hooks = core::QuibGameCore::StartHooks();
  // A class with a start-up registration of its own needs an entry here, unless the core's list
  // has it already; including its header does not call anything.
  hooks.push_back({StartPhase::SubsystemRegistration, &core::QuibUiManager::RegisterAtStartup});
  hooks.push_back({StartPhase::SubsystemRegistration, &core::QuibUsesGameSettings::RegisterAtStartup});
  hooks.push_back({StartPhase::SubsystemRegistration, &core::QuibGameSettingsCloud::RegisterAtStartup});
  hooks.push_back({StartPhase::SubsystemRegistration, &svc::QuibRetentionDetector::RegisterAtStartup});
  hooks.push_back({StartPhase::SubsystemRegistration, &svc::GameAnalyticsProvider::RegisterAtStartup});
  hooks.push_back({StartPhase::SubsystemRegistration, &QuibFacebookAnalyticsProvider::RegisterAtStartup});
  hooks.push_back({StartPhase::SubsystemRegistration, &QuibAppsFlayer::RegisterAtStartup});
  hooks.push_back({StartPhase::SubsystemRegistration, &svc::QuibRemoteConfigLoad::RegisterAtStartup});
  hooks.push_back({StartPhase::SubsystemRegistration, &svc::QuibAdAnalytics::RegisterAtStartup});
  hooks.push_back({StartPhase::SubsystemRegistration, &game::GameLoader::RegisterAtStartup});
  hooks.push_back({StartPhase::SubsystemRegistration, &game::QuibMobile::RegisterAtStartup});
  hooks.push_back({StartPhase::SubsystemRegistration, &core::LegacySoundManager::RegisterAtStartup});
  // The phase sets these two apart, not their place at the end of the list: an entry added below
  // them with `SubsystemRegistration` still belongs to the earlier group.
  hooks.push_back({StartPhase::BeforeSceneLoad, &pkg::SoundManager::Initialize});
  hooks.push_back({StartPhase::BeforeSceneLoad, &game::QuibDefaultUx::RegisterAtStartup});
  return hooks;
}

}  // namespace app
