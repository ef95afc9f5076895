/*
 * Boots the showcase in a fixed order. If a window is wanted, the display is opened before the
 * engine exists, so that the device data queried with it open can go into the engine's
 * configuration. The engine then takes the display, input, drawing, interface and storage, and
 * Install is called on it. Boot comes last, so that the start hooks run with the subsystems
 * already added.
 */
#include "showcase/application.h"

#include "core/settings/quib_game_settings_cloud.h"
#include "core/startup/quib_game_core.h"
#include "core/startup/quib_loader.h"
#include "core/ui/quib_ui_manager.h"
#include "core/ui/quib_user_settings.h"
#include "engine/host/device_query.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/storage/save_data.h"
#include "engine/ui/ui.h"
#include "showcase/scenes.h"

namespace showcase {
namespace {

/// The framework's start hooks that a product without analytics or ads needs, and the hook that
/// opens the showcase scene once the framework has started.
std::vector<eng::StartHook> StartHooks() {
  using eng::StartPhase;
  std::vector<eng::StartHook> hooks = core::QuibGameCore::StartHooks();
  hooks.push_back({StartPhase::SubsystemRegistration, &core::QuibUiManager::RegisterAtStartup});
  hooks.push_back({StartPhase::SubsystemRegistration, &core::QuibUsesGameSettings::RegisterAtStartup});
  hooks.push_back({StartPhase::SubsystemRegistration, &core::QuibGameSettingsCloud::RegisterAtStartup});
  hooks.push_back({StartPhase::SubsystemRegistration,
                   [] { core::QuibLoader::Lists().GameStartActionAfterLoadCores = &OpenShowcaseScene; }});
  return hooks;
}

}  // namespace

Application::Application(eng::EngineConfig config, const Options& options) {
  std::unique_ptr<eng::Display> display;
  if (options.window) {
    display = std::make_unique<eng::Display>(options.display);
    display->Open();
    // Fills config.device, so it has to come before config is moved into the engine; from there on
    // the configuration is read through engine.config().
    eng::QueryGraphics(config.device);
  }
  engine_ = std::make_unique<eng::Engine>(std::move(config));
  auto& engine = *engine_;
  if (display) {
    // The local pointer is empty after this move, so the renderer and the interface are given the
    // engine's display.
    auto& shown = engine.Add(std::move(display));
    engine.Add(std::make_unique<eng::Input>());
    engine.Add(std::make_unique<eng::Renderer>(shown));
    engine.Add(std::make_unique<eng::Ui>(eng::UiConfig{&shown}));
  } else {
    engine.Add(std::make_unique<eng::Input>());
    engine.Add(std::make_unique<eng::Ui>());
  }
  const auto& dataDir = engine.config().dataDir;
  engine.Add(std::make_unique<eng::SaveData>(dataDir / "save.json"));
  engine.Add(std::make_unique<eng::StoredSettings>(dataDir / "settings.json"));
  Install(engine);
  engine.Boot(StartHooks());
}

}  // namespace showcase
