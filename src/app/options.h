#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the command line asked for.
struct Options {
  std::filesystem::path dataDir;
  std::string remoteConfigUrl;
  int width = 540;
  int height = 960;
};

/// Parses the command line. Returns the options, or the exit code when the run ends here
/// (after --help, --version or a bad option, with the text already printed).
struct ParseResult {
  std::optional<Options> options;
  int exitCode = 0;
};
ParseResult ParseOptions(int argc, const char* const* argv, const std::string& version);

/// The user's data folder for the game, made if missing.
std::filesystem::path DefaultDataDir();

}  // namespace app
