// Plays the game through pointer and key events and prints one JSON object a match; see
// `playtest --help`.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "options.h"
#include "players.h"
#include "runner.h"

int main(int argc, char** argv) {
  auto parsed = playtest::ParseOptions(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  try {
    playtest::Runner runner(*parsed.options, std::cout);
    return runner.Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "playtest: %s\n", e.what());
    return EXIT_FAILURE;
  }
}
