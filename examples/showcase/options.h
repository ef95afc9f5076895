#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace showcase {

/// What the command line asked for.
struct Options {
  std::filesystem::path dataDir;
  int width = 540;
  int height = 960;
  /// Quit after this many seconds of running; 0 runs until closed.
  double seconds = 0;
  bool offscreen = false;
};

/// The options, or the exit code when the run ends here (after --help, --version or a bad
/// option, with the text already printed).
struct ParseResult {
  std::optional<Options> options;
  int exitCode = 0;
};
ParseResult ParseOptions(int argc, const char* const* argv, const std::string& version);

/// The showcase's assets beside the program: `../showcase/assets` in a build. Throws when
/// they are missing.
std::filesystem::path FindAssets(const std::filesystem::path& program);

/// The showcase's assets in the source tree, for tests.
std::filesystem::path SourceAssets();

}  // namespace showcase
