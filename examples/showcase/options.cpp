/*
 * Turns the command line into options or an exit code, and locates the assets from the program's
 * path. Parse errors come back as a result, while missing assets throw.
 */
#include "showcase/options.h"

#include <stdexcept>

#include <CLI/CLI.hpp>

#include "engine/host/data_folder.h"

namespace showcase {

ParseResult ParseOptions(int argc, const char* const* argv, const std::string& version) {
  CLI::App cli("Quib Showcase: the framework's interface kit and packages, page by page.", "showcase");
  Options options;
  std::string dataDir;
  cli.set_version_flag("--version", "showcase " + version);
  // The default string only changes the help text; `dataDir` stays empty when the option is
  // absent, which is what the fallback after parsing tests.
  cli.add_option("--data-dir", dataDir, "Folder of the save and the settings")->default_str("the user's data folder");
  cli.add_option("--width", options.width, "Window width in pixels")->check(CLI::Range(200, 8192));
  cli.add_option("--height", options.height, "Window height in pixels")->check(CLI::Range(200, 8192));
  cli.add_option("--seconds", options.seconds, "Quit after this many seconds (0: run until closed)")
      ->check(CLI::NonNegativeNumber);
  cli.add_flag("--offscreen", options.offscreen, "Draw into a window nobody sees");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and version requests arrive here as exceptions too; exit() prints their text and gives
    // 0, or a nonzero code for a bad option.
    return {std::nullopt, cli.exit(error)};
  }
  options.dataDir = dataDir.empty() ? eng::DefaultDataFolder("quib-showcase") : std::filesystem::path(dataDir);
  return {options, 0};
}

std::filesystem::path FindAssets(const std::filesystem::path& program) {
  // Links are resolved first, then two levels dropped: /build/bin/showcase gives
  // /build/showcase/assets.
  auto assets = std::filesystem::weakly_canonical(program).parent_path().parent_path() / "showcase" / "assets";
  if (!std::filesystem::exists(assets / "settings")) {
    throw std::runtime_error("the showcase's assets are missing at " + assets.string());
  }
  return assets;
}

std::filesystem::path SourceAssets() { return QUIB_SHOWCASE_SOURCE_ASSETS; }

}  // namespace showcase
