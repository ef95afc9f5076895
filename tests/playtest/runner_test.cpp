#include "runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/storage/save_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "game/levels_board.h"
#include "game/match/tn_game_manager.h"
#include "game/ui/tn_game_ui.h"
#include "hands.h"
#include "players.h"
#include "sight.h"
#include "support/temp_dir.h"

namespace {

using json = nlohmann::ordered_json;
using playtest::PlayerKind;

struct Outcome {
  int exitCode = 0;
  int restarts = 0;
  std::vector<json> lines;
};

/// Plays the matches in simulated time, on `dataDir` when given.
Outcome Play(PlayerKind kind, int matches, std::uint64_t seed = 1, std::unique_ptr<playtest::Player> player = nullptr,
             const std::filesystem::path& dataDir = {}) {
  playtest::Options options;
  options.player = kind;
  options.matches = matches;
  options.seed = seed;
  options.dataDir = dataDir;
  std::ostringstream out;
  Outcome run;
  {
    playtest::Runner runner(options, out, std::move(player));
    run.exitCode = runner.Run();
    run.restarts = runner.restarts();
  }
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) run.lines.push_back(json::parse(line));
  return run;
}

const char* const kFields[] = {"won",          "early",  "seconds",         "blocks",           "player_blocks",
                               "rival_blocks", "shots",  "buffs_hit",       "abilities_bought", "experience",
                               "live_objects", "errors", "frame_ms_median", "frame_ms_p99"};

// Every player gets through whole matches by pointer and key events alone, with nothing logged.
TEST(PlaytestRunner, EveryPlayerFinishesItsMatches) {
  for (auto [kind, matches] :
       {std::pair{PlayerKind::Idle, 1}, {PlayerKind::Casual, 1}, {PlayerKind::Good, 2}, {PlayerKind::Monkey, 2}}) {
    SCOPED_TRACE(playtest::NameOf(kind));
    Outcome run = Play(kind, matches);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), static_cast<std::size_t>(matches));
    for (const json& line : run.lines) {
      ASSERT_EQ(line.size(), std::size(kFields)) << line;
      std::size_t index = 0;
      for (auto it = line.begin(); it != line.end(); ++it) EXPECT_EQ(it.key(), kFields[index++]);
      EXPECT_EQ(line["errors"], 0);
      EXPECT_GT(line["blocks"], 300);
      EXPECT_LE(line["seconds"].get<double>(), 120.5);
      EXPECT_LE(line["player_blocks"].get<int>() + line["rival_blocks"].get<int>(), line["blocks"].get<int>());
      if (kind == PlayerKind::Idle) {
        EXPECT_FALSE(line["won"]);
        EXPECT_EQ(line["shots"], 0);
        EXPECT_EQ(line["player_blocks"], 0);
      }
      if (kind == PlayerKind::Casual || kind == PlayerKind::Good) {
        EXPECT_GT(line["shots"], 5);
        EXPECT_GT(line["player_blocks"], 0);
      }
    }
  }
}

// Timings aside, a seed gives the same lines; another seed another game.
TEST(PlaytestRunner, TheSameSeedGivesTheSameLines) {
  auto untimed = [](Outcome run) {
    for (json& line : run.lines) {
      line.erase("frame_ms_median");
      line.erase("frame_ms_p99");
    }
    return run.lines;
  };
  const auto first = untimed(Play(PlayerKind::Casual, 2, 7));
  EXPECT_EQ(untimed(Play(PlayerKind::Casual, 2, 7)), first);
  EXPECT_NE(untimed(Play(PlayerKind::Casual, 2, 8)), first);
}

/// The good player, who closes the game once its first result has counted up, and notes the
/// experience that the lobby shows once the game has started again.
class QuitsOnce : public playtest::Player {
 public:
  /// The runner owns the player: what it notes outlives it in `noted`.
  explicit QuitsOnce(int& noted) : experienceAfterRestart(noted) {}
  void Act(const playtest::Sight& sight, playtest::Hands& hands, double now) override {
    if (sight.ResultDone() && !closed) {
      closed = true;
      return hands.Close();
    }
    if (sight.screen() == playtest::Screen::Lobby && closed && experienceAfterRestart < 0) {
      experienceAfterRestart = sight.gameManager()->levelsBoard->CurrentExperiencePlayer();
    }
    inner->Act(sight, hands, now);
  }
  void Restarted() override { inner->Restarted(); }

  std::unique_ptr<playtest::Player> inner = playtest::MakePlayer(PlayerKind::Good, 3);
  bool closed = false;
  int& experienceAfterRestart;
};

TEST(PlaytestRunner, AQuitStartsTheGameAgainOnTheSameSave) {
  test::TempDir data;
  int experienceAfterRestart = -1;
  Outcome run = Play(PlayerKind::Good, 2, 3, std::make_unique<QuitsOnce>(experienceAfterRestart), data.path());
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.restarts, 1);
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_GT(run.lines[0]["experience"], 0);
  EXPECT_EQ(experienceAfterRestart, run.lines[0]["experience"]);
}

/// In the lobby it opens the settings and closes them again every few seconds for a minute, then
/// plays as the good player does. While the settings are open it notes whether PLAY, which they
/// cover, is offered as a button to press.
class Hesitates : public playtest::Player {
 public:
  explicit Hesitates(bool& playOfferedUnderSettings) : playOffered_(playOfferedUnderSettings) {}
  void Act(const playtest::Sight& sight, playtest::Hands& hands, double now) override {
    if (pressing_) {
      pressing_ = false;
      return hands.Up();
    }
    const auto close = Shown(sight, "Close");
    if (sight.screen() != playtest::Screen::Lobby || (now > 60 && !close)) return good_->Act(sight, hands, now);
    if (now < nextAt_) return;
    nextAt_ = now + 3;
    const std::vector<eng::Vec2> offered = sight.Buttons();
    if (close) {
      const auto play = sight.Button("Play");
      playOffered_ = playOffered_ || (play && std::ranges::find(offered, *play) != offered.end());
    }
    if (const auto target = close ? close : Shown(sight, "Settings")) {
      hands.Down(*target);
      pressing_ = true;
    }
  }

 private:
  static std::optional<eng::Vec2> Shown(const playtest::Sight& sight, std::string_view name) {
    if (!sight.gameUi()) return std::nullopt;
    for (auto* button : sight.gameUi()->engine().FindObjectsOfType<eng::ui::Button>()) {
      if (button->object().name() == name && button->object().activeInHierarchy()) {
        return button->object().GetComponent<eng::ui::RectTransform>()->screenRect().center();
      }
    }
    return std::nullopt;
  }

  bool& playOffered_;
  bool pressing_ = false;
  double nextAt_ = 5;
  std::unique_ptr<playtest::Player> good_ = playtest::MakePlayer(PlayerKind::Good, 2);
};

// Buttons under an open window are not offered, and a window opened and closed over the lobby
// is the game answering, not a game that is stuck.
TEST(PlaytestRunner, WindowsOverTheLobbyHideItsButtonsAndAreNoStandstill) {
  bool playOffered = false;
  Outcome run = Play(PlayerKind::Good, 1, 2, std::make_unique<Hesitates>(playOffered));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.size(), 1u);
  EXPECT_FALSE(playOffered);
}

/// Does nothing at all, or logs an error and then plays as the idle player does.
class Broken : public playtest::Player {
 public:
  explicit Broken(bool logs) : logs_(logs) {}
  void Act(const playtest::Sight& sight, playtest::Hands& hands, double now) override {
    if (!logs_) return;
    if (sight.screen() == playtest::Screen::Match && !logged_) {
      logged_ = true;
      eng::Log::Error("a fault the run must report");
    }
    idle_->Act(sight, hands, now);
  }

 private:
  bool logs_;
  bool logged_ = false;
  std::unique_ptr<playtest::Player> idle_ = playtest::MakePlayer(PlayerKind::Idle, 1);
};

// A game that waits for ever in the lobby is stuck; a logged error fails the run and its match.
TEST(PlaytestRunner, StuckGamesAndLoggedErrorsFailTheRun) {
  Outcome stuck = Play(PlayerKind::Idle, 1, 1, std::make_unique<Broken>(false));
  EXPECT_EQ(stuck.exitCode, 1);
  EXPECT_TRUE(stuck.lines.empty());

  Outcome failing = Play(PlayerKind::Idle, 1, 1, std::make_unique<Broken>(true));
  EXPECT_EQ(failing.exitCode, 1);
  ASSERT_EQ(failing.lines.size(), 1u);
  EXPECT_EQ(failing.lines[0]["errors"], 1);
}

}  // namespace
