#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/storage/save_data.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace test {

/// An engine in simulated time with save data in a temporary folder and an open scene "Main", for tests
/// of framework pieces without the whole application. More scenes may be registered before
/// `Open`.
class EngineRun {
 public:
  /// Without `main`, the test registers its own boot scene first.
  explicit EngineRun(eng::EngineConfig config = {}, bool main = true) : engine(std::move(config)) {
    save = &engine.Add(std::make_unique<eng::SaveData>(data.path() / "save.json"));
    stored = &engine.Add(std::make_unique<eng::StoredSettings>(data.path() / "settings.json"));
    if (main) engine.scenes().Register({"Main", "", [](eng::Scene&) {}});
  }
  void Open() { engine.scenes().LoadNow("Main"); }

  LogCapture log;
  TempDir data;
  eng::Engine engine;
  eng::SaveData* save = nullptr;
  eng::StoredSettings* stored = nullptr;
};

}  // namespace test
