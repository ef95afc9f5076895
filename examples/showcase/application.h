#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/render/display.h"

namespace showcase {

/// One run of the showcase: the engine with its subsystems, the showcase's scenes and
/// resources, booted through the framework's start hooks. Input and the interface are always
/// there, so tests can drive the pages with pointer and key events; a window adds drawing.
class Application {
 public:
  struct Options {
    bool window = false;
    eng::DisplayConfig display;
  };
  explicit Application(eng::EngineConfig config, const Options& options);
  explicit Application(eng::EngineConfig config) : Application(std::move(config), Options{}) {}
  eng::Engine& engine() { return *engine_; }

 private:
  std::unique_ptr<eng::Engine> engine_;
};

}  // namespace showcase
