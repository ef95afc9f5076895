#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/application.h"
#include "engine/base/log.h"
#include "engine/host/data_folder.h"
#include "engine/host/device_query.h"
#include "engine/host/host.h"

int main(int argc, char** argv) {
  CLI::App options{"Quib Arena"};
  double seconds = 0;
  std::string dataDir;
  std::string assetsDir = "assets";
  bool debug = false;
  bool offscreen = false;
  options.add_option("--seconds", seconds, "Quit after this many seconds (0: run until closed)");
  options.add_option("--data", dataDir, "Folder for the save data (default: the user's data folder)");
  options.add_option("--assets", assetsDir, "Folder of the assets");
  options.add_flag("--debug", debug, "Run as a debug build");
  options.add_flag("--offscreen", offscreen, "Draw into a window nobody sees");
  CLI11_PARSE(options, argc, argv);

  try {
    eng::EngineConfig config;
    config.dataDir = dataDir.empty() ? eng::DefaultDataFolder() : std::filesystem::path(dataDir);
    std::filesystem::create_directories(config.dataDir);
    config.assetsDir = assetsDir;
    config.debugBuild = debug;
    config.platform = eng::CurrentPlatform();
    config.device = eng::QueryDevice();
    config.clock = &eng::Host::SteadySeconds;
    app::ApplicationOptions run;
    run.window = true;
    run.display.offscreen = offscreen;
    app::Application application(std::move(config), run);
    auto& engine = application.engine();
    eng::HostConfig host;
    if (seconds > 0) {
      host.clock = [&engine, seconds] {
        double now = eng::Host::SteadySeconds();
        if (engine.time().realtimeSinceStartup() >= seconds) engine.Quit();
        return now;
      };
    }
    return eng::Host(engine, host).Run();
  } catch (const std::exception& e) {
    std::cerr << "arena: " << e.what() << "\n";
    return EXIT_FAILURE;
  }
}
