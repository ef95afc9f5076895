/*
 * Fills Options from the command line over their defaults and turns a parse that stops early, help
 * included, into an exit code for the caller to return.
 */
#include "options.h"

#include <map>

#include <CLI/CLI.hpp>

namespace playtest {

ParseResult ParseOptions(int argc, const char* const* argv) {
  Options options;
  CLI::App cli("Plays the game through pointer and key events and prints one JSON line a match.", "playtest");
  const std::map<std::string, PlayerKind> players{{"idle", PlayerKind::Idle},
                                                  {"casual", PlayerKind::Casual},
                                                  {"good", PlayerKind::Good},
                                                  {"monkey", PlayerKind::Monkey}};
  // Maps the typed name to its enum value whatever its case, so "Good" and "good" are the same; an
  // unknown name fails the parse.
  cli.add_option("--player", options.player, "Who plays: idle, casual, good or monkey")
      ->transform(CLI::CheckedTransformer(players, CLI::ignore_case));
  cli.add_option("--seed", options.seed, "Seed of the game and the player");
  cli.add_option("--matches", options.matches, "Matches to play")->check(CLI::NonNegativeNumber);
  cli.add_option("--fps", options.fps, "Frames a second of simulated time")->check(CLI::Range(1, 1000));
  cli.add_option("--data-dir", options.dataDir, "Save folder (default: a fresh temporary one)");
  cli.add_flag("--draw", options.draw, "Draw every frame off screen at 540 x 960");
  cli.add_option("--screens", options.screens, "Folder for a PNG of each screen (draws)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 throws for help as well as for mistakes; exit prints the fitting text and gives the
    // code, 0 for help.
    return {std::nullopt, cli.exit(e)};
  }
  if (!options.screens.empty()) options.draw = true;
  return {options, 0};
}

const char* NameOf(PlayerKind kind) {
  switch (kind) {
    case PlayerKind::Idle: return "idle";
    case PlayerKind::Casual: return "casual";
    case PlayerKind::Good: return "good";
    case PlayerKind::Monkey: return "monkey";
  }
  // Reached only by a value outside the enum, since every kind returns above.
  return "?";
}

}  // namespace playtest
