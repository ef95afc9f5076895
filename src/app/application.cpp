/*
 * Assembles a run in a fixed order: the display if there is a window, the engine, its subsystems,
 * the content and at last the boot through the start hooks.
 */
#include "app/application.h"

#include "app/start_hooks.h"
#include "content/content.h"
#include "engine/host/device_query.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/storage/save_data.h"
#include "engine/ui/ui.h"
#include "platform/services/services.h"

namespace app {

Application::Application(eng::EngineConfig config, const ApplicationOptions& options) {
  std::unique_ptr<eng::Display> display;
  if (options.window) {
    // The device's facts include the graphics, which only an open display can tell.
    display = std::make_unique<eng::Display>(options.display);
    // Must come before the engine is made: the graphics facts go into `config`, which is moved
    // away below.
    display->Open();
    eng::QueryGraphics(config.device);
  }
  engine_ = std::make_unique<eng::Engine>(std::move(config));
  auto& engine = *engine_;
  // Read back from the engine, since the `config` parameter has been moved from by now.
  const auto& dataDir = engine.config().dataDir;
  // Without a window the keys still arrive by injection, so the back key works in tests too.
  auto& input = engine.Add(std::make_unique<eng::Input>());
  if (display) {
    // The engine takes over the display; the renderer and the interface work with the reference it
    // returns, as the local pointer is empty after the move.
    auto& shown = engine.Add(std::move(display));
    engine.Add(std::make_unique<eng::Renderer>(shown));
    auto& ui = engine.Add(std::make_unique<eng::Ui>(eng::UiConfig{&shown}));
    ui.SetInput(std::make_unique<eng::ui::EngineUiInput>(input));
  } else if (options.input) {
    auto& input = engine.Add(std::make_unique<eng::Input>());
    auto& ui = engine.Add(std::make_unique<eng::Ui>());
    ui.SetInput(std::make_unique<eng::ui::EngineUiInput>(input));
  }
  engine.Add(std::make_unique<eng::Audio>(options.audio));
  engine.Add(std::make_unique<eng::Haptics>());
  engine.Add(std::make_unique<eng::Physics>());
  engine.Add(std::make_unique<eng::SaveData>(dataDir / "save.json"));
  engine.Add(std::make_unique<eng::StoredSettings>(dataDir / "settings.json"));
  // An empty address leaves the services' own setting untouched.
  if (!options.remoteConfigUrl.empty()) plat::Services::Current().SetRemoteConfigUrl(options.remoteConfigUrl);
  // The boot comes last, so the hooks find the subsystems, resources and scenes in place.
  content::Install(engine);
  engine.Boot(StartHooks());
}

}  // namespace app
