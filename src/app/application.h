#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/display.h"

namespace app {

/// How a run of the application meets the machine.
struct ApplicationOptions {
  /// Opens the window and draws; without it the run is headless, as tests run it.
  bool window = false;
  /// Without a window: adds the input and the interface all the same, so that a tool can play
  /// the game through injected pointer and key events.
  bool input = false;
  eng::DisplayConfig display;
  /// The sound output: the program asks for the device, tests for the loopback or none.
  eng::AudioConfig audio{eng::AudioOutput::None};
  /// Where the remote configuration comes from; empty: the address in the settings asset.
  std::string remoteConfigUrl;
};

/// One run of the application: the engine with its subsystems and content, booted through the
/// start hooks. Tests make one in simulated time; the program makes one on the real clock.
class Application {
 public:
  explicit Application(eng::EngineConfig config, const ApplicationOptions& options = {});
  eng::Engine& engine() { return *engine_; }

 private:
  std::unique_ptr<eng::Engine> engine_;
};

}  // namespace app
