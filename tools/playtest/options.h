#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace playtest {

enum class PlayerKind { Idle, Casual, Good, Monkey };

/// What the command line asked for.
struct Options {
  PlayerKind player = PlayerKind::Casual;
  std::uint64_t seed = 1;
  int matches = 1;
  int fps = 60;
  /// Empty: a fresh temporary folder, removed at the end.
  std::filesystem::path dataDir;
  /// Draws every frame off screen and waits for the drawing to finish.
  bool draw = false;
  /// Where a picture of each screen goes; empty: none. Implies drawing.
  std::filesystem::path screens;
};

/// The options, or the exit code when the run ends here (help, or a bad option, already printed).
struct ParseResult {
  std::optional<Options> options;
  int exitCode = 0;
};
ParseResult ParseOptions(int argc, const char* const* argv);

const char* NameOf(PlayerKind kind);

}  // namespace playtest
