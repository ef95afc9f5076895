#include "app/application.h"

#include "app/start_hooks.h"
#include "content/content.h"
#include "engine/storage/save_data.h"

namespace app {

Application::Application(eng::EngineConfig config) : engine_(std::make_unique<eng::Engine>(std::move(config))) {
  auto& engine = *engine_;
  const auto& dataDir = engine.config().dataDir;
  engine.Add(std::make_unique<eng::SaveData>(dataDir.empty() ? std::filesystem::path() : dataDir / "save.json"));
  engine.Add(std::make_unique<eng::StoredSettings>(dataDir.empty() ? std::filesystem::path() : dataDir / "settings.json"));
  content::Install(engine);
  engine.Boot(StartHooks());
}

}  // namespace app
