/*
 * Turns the command line into an engine configuration and application options, then lets the host
 * run the engine until it ends. A standard exception on the way becomes one line on the error
 * stream and a failing exit code.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/application.h"
#include "app/options.h"
#include "engine/host/device_query.h"
#include "engine/host/host.h"

#ifndef QUIB_VERSION
#define QUIB_VERSION "0.0.0"
#endif

int main(int argc, char** argv) {
  auto parsed = app::ParseOptions(argc, argv, QUIB_VERSION);
  if (!parsed.options) return parsed.exitCode;
  const app::Options& options = *parsed.options;
  try {
    eng::EngineConfig config;
    config.dataDir = options.dataDir;
    std::filesystem::create_directories(config.dataDir);
    // The link names the running program itself, so the assets are found whatever the working
    // directory is.
    config.assetsDir = app::FindAssets(std::filesystem::read_symlink("/proc/self/exe"));
    config.debugBuild = options.debug;
    config.version = QUIB_VERSION;
    config.platform = eng::CurrentPlatform();
    config.device = eng::QueryDevice();
    config.clock = &eng::Host::SteadySeconds;
    app::ApplicationOptions run;
    run.window = true;
    run.audio.output = eng::AudioOutput::Device;
    run.display.offscreen = options.offscreen;
    run.display.width = options.width;
    run.display.height = options.height;
    run.remoteConfigUrl = options.remoteConfigUrl;
    app::Application application(std::move(config), run);
    auto& engine = application.engine();
    eng::HostConfig host;
    if (options.seconds > 0) {
      // The time limit rides on the host's clock: with 5 seconds, the first reading at or past 5
      // asks the engine to quit. The time returned is the plain steady clock either way.
      host.clock = [&engine, seconds = options.seconds] {
        if (engine.time().realtimeSinceStartup() >= seconds) engine.Quit();
        return eng::Host::SteadySeconds();
      };
    }
    return eng::Host(engine, host).Run();
  } catch (const std::exception& e) {
    std::cerr << "arena: " << e.what() << "\n";
    return EXIT_FAILURE;
  }
}
