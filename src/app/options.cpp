/*
 * Parses the command line into options or an exit code, and finds the assets folder from the
 * program's own path.
 */
#include "app/options.h"

#include <stdexcept>

#include <CLI/CLI.hpp>

#include "engine/host/data_folder.h"

namespace app {

ParseResult ParseOptions(int argc, const char* const* argv, const std::string& version) {
  CLI::App cli("Quib Arena: paint half the board before your rival does.", "arena");
  Options options;
  // Kept apart from `options.dataDir` so that an absent or empty value can be told from a given
  // folder and replaced by the default after parsing.
  std::string dataDir;
  cli.set_version_flag("--version", "arena " + version);
  // The default string is only text for the help; the real default is chosen below.
  cli.add_option("--data-dir", dataDir, "Folder of the save, the settings and the service logs")
      ->default_str("the user's data folder");
  cli.add_option("--remote-config", options.remoteConfigUrl,
                 "Address of the remote configuration (http, https or file; default: the settings' address)");
  cli.add_option("--width", options.width, "Window width in pixels")->check(CLI::Range(200, 8192));
  cli.add_option("--height", options.height, "Window height in pixels")->check(CLI::Range(200, 8192));
  cli.add_option("--seconds", options.seconds, "Quit after this many seconds (0: run until closed)")
      ->check(CLI::NonNegativeNumber);
  cli.add_flag("--offscreen", options.offscreen, "Draw into a window nobody sees");
  cli.add_flag("--debug", options.debug, "Run as a debug build, with the consoles");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and version requests arrive here as exceptions too; `exit` prints their text and gives
    // 0 for them, and a nonzero code for a bad option.
    return {std::nullopt, cli.exit(error)};
  }
  options.dataDir = dataDir.empty() ? eng::DefaultDataFolder() : std::filesystem::path(dataDir);
  return {options, 0};
}

std::filesystem::path FindAssets(const std::filesystem::path& program) {
  // For a program at `/opt/x/bin/arena` this is `/opt/x/bin`, so `/opt/x/assets` is tried first,
  // then `/opt/x/share/quib-arena/assets`. A folder without `settings` is passed over.
  auto bin = std::filesystem::weakly_canonical(program).parent_path();
  for (auto candidate : {bin.parent_path() / "assets", bin.parent_path() / "share" / "quib-arena" / "assets"}) {
    if (std::filesystem::exists(candidate / "settings")) return candidate;
  }
  throw std::runtime_error("the game's assets are missing beside " + bin.string());
}

}  // namespace app
