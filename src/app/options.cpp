#include "app/options.h"

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

namespace app {

std::filesystem::path DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::filesystem::path base = xdg && *xdg     ? std::filesystem::path(xdg)
                               : home && *home ? std::filesystem::path(home) / ".local" / "share"
                                               : std::filesystem::temp_directory_path();
  return base / "quib-arena";
}

ParseResult ParseOptions(int argc, const char* const* argv, const std::string& version) {
  CLI::App cli("Quib Arena: paint the board before your rival does.", "arena");
  Options options;
  std::string dataDir;
  cli.set_version_flag("--version", "arena " + version);
  cli.add_option("--data-dir", dataDir,
                 "Folder for the save, settings and service logs (default: the user's data folder)");
  cli.add_option("--remote-config", options.remoteConfigUrl,
                 "Address of the remote configuration (http, https or file)");
  cli.add_option("--width", options.width, "Window width in pixels")->check(CLI::Range(200, 8192));
  cli.add_option("--height", options.height, "Window height in pixels")->check(CLI::Range(200, 8192));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return {std::nullopt, cli.exit(error)};
  }
  options.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
  return {options, 0};
}

}  // namespace app
