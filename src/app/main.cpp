#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/application.h"
#include "engine/base/log.h"

int main(int argc, char** argv) {
  CLI::App options{"Quib Arena"};
  double seconds = 0;
  std::string dataDir = ".quib-arena";
  std::string assetsDir = "assets";
  bool debug = false;
  options.add_option("--seconds", seconds, "Quit after this many seconds (0: run until closed)");
  options.add_option("--data", dataDir, "Folder for the save data");
  options.add_option("--assets", assetsDir, "Folder of the assets");
  options.add_flag("--debug", debug, "Run as a debug build");
  CLI11_PARSE(options, argc, argv);

  std::filesystem::create_directories(dataDir);
  eng::EngineConfig config;
  config.dataDir = dataDir;
  config.assetsDir = assetsDir;
  config.debugBuild = debug;
  auto start = std::chrono::steady_clock::now();
  config.clock = [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  app::Application application(std::move(config));
  auto& engine = application.engine();

  constexpr auto kFrame = std::chrono::microseconds(16667);
  auto next = std::chrono::steady_clock::now();
  while (!engine.quitRequested()) {
    engine.Frame();
    if (seconds > 0 && engine.time().realtimeSinceStartup() >= seconds) engine.Quit();
    next += kFrame;
    std::this_thread::sleep_until(next);
  }
  engine.Shutdown();
  return eng::Log::ErrorCount() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
