#pragma once

#include <memory>

#include "engine/engine.h"

namespace app {

/// One run of the application: the engine with its subsystems and content, booted through the
/// start hooks. Tests make one in simulated time; the program makes one on the real clock.
class Application {
 public:
  explicit Application(eng::EngineConfig config);
  eng::Engine& engine() { return *engine_; }

 private:
  std::unique_ptr<eng::Engine> engine_;
};

}  // namespace app
