#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

/// What the command line asked for.
struct Options {
  std::filesystem::path dataDir;
  std::string remoteConfigUrl;
  int width = 540;
  int height = 960;
  /// Quit after this many seconds of running; 0 runs until closed.
  double seconds = 0;
  bool offscreen = false;
  bool debug = false;
};

/// Parses the command line: the options, or the exit code when the run ends here (after
/// --help, --version or a bad option, with the text already printed).
struct ParseResult {
  std::optional<Options> options;
  int exitCode = 0;
};
ParseResult ParseOptions(int argc, const char* const* argv, const std::string& version);

/// The assets folder beside the program: `../assets` in a build, `../share/quib-arena/assets`
/// when installed. Throws when neither holds the settings.
std::filesystem::path FindAssets(const std::filesystem::path& program);

}  // namespace app
