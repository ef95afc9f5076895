#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>

#include "engine/scene/event.h"
#include "options.h"
#include "sight.h"

namespace app {
class Application;
}

namespace playtest {

class Hands;
class MatchWatch;
class Player;
class Screens;

/// One run of the tool: boots the application in simulated time on the save folder, lets the
/// player play until the matches are done, and prints a JSON line for each match. When the game
/// quits it is started again on the same save.
class Runner {
 public:
  /// Lines go to `out`; `player`, when given, plays in place of the one the options name.
  explicit Runner(Options options, std::ostream& out, std::unique_ptr<Player> player = nullptr);
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  /// Plays the matches; the exit code: 0, or 1 when an error was logged or the game got stuck.
  int Run();
  int errors() const { return errors_; }
  int restarts() const { return restarts_; }

  /// Without a change of screen, state or number of buttons on show outside a match for this
  /// long, the game is stuck.
  static constexpr double kStuckSeconds = 30;
  /// A match longer than this is stuck.
  static constexpr double kLongestMatch = 125;  // the message in Stuck says so

 private:
  void Boot();
  void Stop();
  /// One frame of the game (or, while it is in the background, of the tool's clock alone).
  void Step();
  /// Why the game is stuck, or nothing.
  std::optional<std::string> Stuck();

  Options options_;
  std::ostream& out_;
  std::filesystem::path dataDir_;
  bool ownDataDir_ = false;
  std::unique_ptr<Player> player_;
  std::unique_ptr<Screens> screens_;
  std::unique_ptr<app::Application> app_;
  std::unique_ptr<Sight> sight_;
  std::unique_ptr<Hands> hands_;
  std::unique_ptr<MatchWatch> watch_;
  eng::ScopedConnection resized_;
  int logSink_ = 0;
  int errors_ = 0;
  int printed_ = 0;
  int restarts_ = 0;
  double now_ = 0;
  double changedAt_ = 0;
  Screen lastScreen_ = Screen::Splash;
  int lastState_ = -1;
  std::size_t lastButtons_ = 0;
};

}  // namespace playtest
