// The showcase: how a product starts on the framework. Parse the options, describe the machine
// to the engine, build the application and hand it to the host loop.
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/host/device_query.h"
#include "engine/host/host.h"
#include "showcase/application.h"
#include "showcase/options.h"

#ifndef QUIB_VERSION
#define QUIB_VERSION "0.0.0"
#endif

int main(int argc, char** argv) {
  auto parsed = showcase::ParseOptions(argc, argv, QUIB_VERSION);
  // ParseOptions has already printed the help, version or error text, so only its exit code is
  // left to pass on.
  if (!parsed.options) return parsed.exitCode;
  const showcase::Options& options = *parsed.options;
  try {
    eng::EngineConfig config;
    config.dataDir = options.dataDir;
    std::filesystem::create_directories(config.dataDir);
    // The link names the running binary, so the assets are found from any working directory. A
    // failure here or in FindAssets ends in the catch below.
    config.assetsDir = showcase::FindAssets(std::filesystem::read_symlink("/proc/self/exe"));
    config.version = QUIB_VERSION;
    config.platform = eng::CurrentPlatform();
    config.device = eng::QueryDevice();
    config.clock = &eng::Host::SteadySeconds;
    showcase::Application::Options run;
    run.window = true;
    run.display.offscreen = options.offscreen;
    run.display.width = options.width;
    run.display.height = options.height;
    showcase::Application application(std::move(config), run);
    auto& engine = application.engine();
    eng::HostConfig host;
    if (options.seconds > 0) {
      // The host's clock doubles as the timer: with --seconds 5, the first reading at 5 seconds or
      // more since startup asks the engine to quit, and the time is still returned. The engine is
      // held by reference, which holds because `application` outlives the Run call. With 0 the
      // host keeps its own clock.
      host.clock = [&engine, seconds = options.seconds] {
        if (engine.time().realtimeSinceStartup() >= seconds) engine.Quit();
        return eng::Host::SteadySeconds();
      };
    }
    return eng::Host(engine, host).Run();
  } catch (const std::exception& e) {
    std::cerr << "showcase: " << e.what() << "\n";
    return EXIT_FAILURE;
  }
}
