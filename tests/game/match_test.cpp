/*
 * Plays whole matches in a simulated arena and checks how they start, end and get reported. Tests
 * boot or start an Arena, usually switch the computer off, paint blocks for a side and then step
 * game time. A side's share is its blocks divided by half the board, so 1.0 triggers an early win
 * and 2.0 is the whole board. A match ends by the 120-second clock or by the early-win flow, and
 * many checks tell the two apart by the level index, which the flow advances and the clock leaves
 * alone.
 */
#include <cmath>

#include "arena_fixture.h"

namespace {

using arena::Arena;
using arena::ArenaOptions;
using game::TNGameState;
using State = game::LevelController::StateLevel;

// Sets the size and frame rate and leaves the other options at their defaults, so a test that
// needs more changes the returned value.
ArenaOptions Board(int rows, int columns, double fps = 60) {
  ArenaOptions options;
  options.rows = rows;
  options.columns = columns;
  options.fps = fps;
  return options;
}

// Both endings, by the clock and by an early win, arrive at this state, so it alone does not tell
// which one took place.
bool Ended(Arena& arena) { return arena.gameManager.CurrentGameState() == TNGameState::LevelComplete; }

// Paints blocks from to from + count - 1 in the order of Blocks(), so callers keep from + count
// within rows times columns. Blocks of the other side are taken over. The painting itself can
// start an early win midway when the level controller is enabled: on a 5 by 5 board the 13th block
// does it.
void Paint(Arena& arena, game::TNPlayerController& side, int count, int from = 0) {
  auto blocks = arena.Blocks();
  for (int i = from; i < from + count; ++i) blocks[static_cast<std::size_t>(i)]->PaintBlock(side);
}

TEST(Match, TheFirstFrameLoadsTheGameAndAFirstRunPlaysTheTutorialFirst) {
  ArenaOptions options;
  options.tutorialDone = false;
  Arena arena(options);
  arena.Boot();
  using S = TNGameState;
  EXPECT_EQ(arena.states, (std::vector<S>{S::Disable, S::LoadGame, S::Lobby}));
  EXPECT_EQ(arena.ui.inits, 1);
  EXPECT_EQ(arena.launcherLook.CurrentType(), game::Weapon::TypeWeapon::Human);
  EXPECT_EQ(arena.blockLook.CurrentType(), game::Block::TypeBlock::Boing);
  ASSERT_NE(arena.levels.CurrentLoadLevel(), nullptr) << "the lobby shows a level";

  // Dropping the boot states leaves just the transitions that StartGame makes for the next
  // comparison.
  arena.states.clear();
  arena.gameManager.StartGame();
  EXPECT_EQ(arena.states, (std::vector<S>{S::LoadLevel, S::Game, S::Tutorial}));
  // The start is reported once the tutorial completes, so the tutorial itself leaves no service
  // call behind.
  EXPECT_EQ(arena.services.calls.size(), 0u);
  EXPECT_EQ(arena.ui.levelWindows, std::vector<int>{1});
  arena.Run(3);
  EXPECT_EQ(arena.playerData.Resources(), 0) << "no payouts during the tutorial";
  EXPECT_TRUE(arena.landings.empty()) << "nor shots";

  arena.gameManager.CompleteTutorial();
  EXPECT_EQ(arena.states.back(), S::Game);
  EXPECT_TRUE(arena.engine.Get<eng::SaveData>().GetBool("Lm_Tutorial"));
  EXPECT_EQ(arena.services.Count("start"), 1);
  EXPECT_TRUE(arena.ui.joystick->enabled());
  EXPECT_EQ(arena.Blocks().size(), 20u) << "the grid is built once";
  EXPECT_TRUE(arena.PlayerWeapon().enabled());
  EXPECT_TRUE(arena.Ai().enabled());
}

// On 100 blocks the share is count / 50: 9 blocks give 0.18 and a score of 0, 50 blocks give
// exactly 1. Equal counts, 0 : 0 included, report "complete"; just the case with the computer
// ahead reports "fail" and removes experience. The experience is checked as an inclusive range.
TEST(Match, ATieCountsAsAWinAndTheScoreIsTheTruncatedShare) {
  struct Case {
    int player, ai;
    const char* kind;
    int score;
    game::StateAddExperience direction;
    int low, high;
  };
  using D = game::StateAddExperience;
  for (auto [player, ai, kind, score, direction, low, high] :
       {Case{0, 0, "complete", 0, D::Add, 10, 34}, Case{9, 3, "complete", 0, D::Add, 10, 34},
        Case{50, 50, "complete", 1, D::Add, 10, 34}, Case{2, 9, "fail", 0, D::Remove, 4, 9}}) {
    Arena arena(Board(10, 10));
    arena.StartMatch();
    arena.players.SetStateAI(false);
    // With the controller on, the 50th block of the 50 : 50 case would start the early win and
    // advance the level index. Off, it lets the test set the final state by hand on an untouched
    // flow.
    arena.levelController->SetEnabled(false);
    Paint(arena, arena.playerSide, player);
    // The computer's blocks start at 50, so they never overwrite the player's, which end at 49 at
    // the latest.
    Paint(arena, arena.aiSide, ai, 50);
    arena.gameManager.SetGameState(TNGameState::LevelComplete);
    ASSERT_EQ(arena.services.calls.size(), 2u);
    EXPECT_EQ(arena.services.calls[1].kind, kind) << player << " : " << ai;
    EXPECT_EQ(arena.services.calls[1].score, score) << player << " : " << ai;
    EXPECT_EQ(arena.services.calls[1].attempt, 1);
    EXPECT_EQ(arena.services.interstitials, 1);
    EXPECT_FLOAT_EQ(arena.ui.shownPlayer, player / 50.0f);
    EXPECT_EQ(arena.ui.experienceState, direction);
    EXPECT_GE(arena.ui.experience, low);
    EXPECT_LE(arena.ui.experience, high);
    EXPECT_EQ(arena.levels.CurrentLevel(), 0) << "a match ended by the clock keeps the index";
  }
}

TEST(Match, AnEarlyWinPaintsTheBoardTenBlocksATimeThenEndsTheMatch) {
  for (int winner : {0, 1}) {
    Arena arena(Board(5, 5));
    arena.StartMatch();
    arena.players.SetStateAI(false);
    game::TNPlayerController& side = winner == 0 ? arena.playerSide : arena.aiSide;
    Paint(arena, side, 13);  // 13 of 25: past half the board
    // No frame runs between the last painted block and this reading, so it is the moment the flow
    // began.
    double reached = arena.engine.time().time();
    EXPECT_EQ(arena.levelController->CurrentState(), winner == 0 ? State::WaitWinPlayer : State::WaitWinAi);
    EXPECT_EQ(arena.Level()._particleSystem->activeSelf(), winner == 0) << "particles for the player only";
    EXPECT_EQ(arena.levels.CurrentLevel(), 1);
    EXPECT_EQ(arena.engine.Get<eng::SaveData>().GetInt("TN_LevelGame"), 1);
    EXPECT_FALSE(arena.PlayerWeapon().enabled());
    EXPECT_FALSE(arena.Ai().enabled());
    EXPECT_EQ(arena.ui.joystickSwitches.back(), false);

    // A second, then ten blocks after each tenth of a second: 0 to 9 (owned already), 10 to 19, 20 to 24.
    arena.Run(1.15);
    EXPECT_EQ(arena.Owned(winner), 13);
    arena.Run(0.1);
    EXPECT_EQ(arena.Owned(winner), 20);
    arena.Run(0.1);
    EXPECT_EQ(arena.Owned(winner), 25);
    ASSERT_TRUE(arena.RunUntil([&] { return Ended(arena); }, 6));
    // One second of waiting, three batches a tenth apart for 25 blocks, then four seconds until
    // the end: 5.3 s.
    EXPECT_NEAR(arena.ui.matchEndedAt - reached, 1 + 0.3 + 4, 0.05);
    auto& result = arena.services.calls.back();
    EXPECT_EQ(result.kind, winner == 0 ? "complete" : "fail");
    // The score is the player's share, whoever wins: 25 / 12.5 = 2 with the whole board, 0 with
    // none of it.
    EXPECT_EQ(result.score, winner == 0 ? 2 : 0);
    EXPECT_EQ(result.level, 1) << "the advanced index";
  }
}

TEST(Match, WithBothSidesPastHalfInOneReportThePlayerWins) {
  Arena arena(Board(4, 4));
  arena.StartMatch();
  arena.players.SetStateAI(false);
  // While the controller is off, neither side's eighth block of 16 can claim the win first. Both
  // shares then stand at 8 / 8 = 1.0 when it is switched on again, and one report decides between
  // them.
  arena.levelController->SetEnabled(false);
  Paint(arena, arena.playerSide, 8);
  Paint(arena, arena.aiSide, 8, 8);
  arena.levelController->SetEnabled(true);
  arena.Blocks()[0]->PaintBlock(arena.playerSide);  // a repaint reports both shares at 1.0
  EXPECT_EQ(arena.levelController->CurrentState(), State::WaitWinPlayer);
}

TEST(Match, TheFirstEarlyWinStandsWhenTheBoardTipsDuringItsFlow) {
  Arena arena(Board(5, 5));
  arena.StartMatch();
  arena.players.SetStateAI(false);
  Paint(arena, arena.playerSide, 13);
  // A computer ball still in flight lands: now the computer holds half the board too.
  Paint(arena, arena.aiSide, 13, 12);
  EXPECT_GE(arena.players.PercentAI(), 1.0f);
  EXPECT_EQ(arena.levelController->CurrentState(), State::WaitWinPlayer);
  EXPECT_EQ(arena.levels.CurrentLevel(), 1) << "advanced once";
  ASSERT_TRUE(arena.RunUntil([&] { return Ended(arena); }, 7));
  EXPECT_EQ(arena.services.calls.back().kind, "complete");
  EXPECT_EQ(arena.levels.CurrentLevel(), 1);
  EXPECT_EQ(arena.levelController->CurrentState(), State::WinPlayer);
}

TEST(Match, TheFlowStopsWithTheMatchAndTheNextMatchStartsInGame) {
  Arena arena(Board(5, 5));
  arena.StartMatch();
  arena.players.SetStateAI(false);
  // Three seconds remain on the clock, less than the 5.3 s the flow needs, so the clock ends the
  // match first.
  arena.Run(117);
  Paint(arena, arena.aiSide, 13);
  ASSERT_EQ(arena.levelController->CurrentState(), State::WaitWinAi);
  ASSERT_TRUE(arena.RunUntil([&] { return Ended(arena); }, 4)) << "the clock ends the match during the flow";
  EXPECT_NEAR(arena.ui.matchEndedAt - arena.ui.clockStartedAt, 120, 0.05);

  arena.gameManager.LoadNextLevel();
  arena.players.SetStateAI(false);
  // Eight seconds outlast whatever the old flow had left, so a flow that survived the change of
  // level would show up here.
  arena.Run(8);
  EXPECT_EQ(arena.gameManager.CurrentGameState(), TNGameState::Game) << "the old flow does not end the new match";
  EXPECT_EQ(arena.levelController->CurrentState(), State::Game);
  EXPECT_EQ(arena.Owned(1), 0) << "nor paints its board";
  Paint(arena, arena.playerSide, 13);
  EXPECT_EQ(arena.levelController->CurrentState(), State::WaitWinPlayer) << "a new early win is taken";
  EXPECT_EQ(arena.levels.CurrentLevel(), 2);
}

TEST(Match, TheClockEndsTheMatchAfter120SecondsOfGameTimeAtAnyFrameRate) {
  for (double fps : {30.0, 60.0, 144.0}) {
    Arena arena(Board(10, 10, fps));
    arena.StartMatch();
    arena.players.SetStateAI(false);
    ASSERT_TRUE(arena.RunUntil([&] { return Ended(arena); }, 125));
    // The end is noticed on a frame, so it may be off by one frame, plus a little for rounding.
    EXPECT_NEAR(arena.ui.matchEndedAt - arena.ui.clockStartedAt, 120, 1 / fps + 1e-6) << fps << " fps";
  }
}

TEST(Match, PausingSavesTheLadderAndResumingSavesNothing) {
  Arena arena;
  arena.Boot();
  auto& save = arena.engine.Get<eng::SaveData>();
  arena.ladder.AddMoney(40);
  arena.engine.SetPaused(true);
  EXPECT_EQ(save.GetInt("Lm_Money"), 40);
  arena.engine.SetPaused(false);
  arena.ladder.AddMoney(5);
  arena.engine.SetPaused(true);
  arena.ladder.AddMoney(5);
  arena.engine.SetPaused(false);
  // The second pause stored 40 + 5 = 45. The last 5 came in while paused and stay out of the save,
  // because resuming does not write.
  EXPECT_EQ(save.GetInt("Lm_Money"), 45);
}

TEST(Match, TheComputerBeatsAnIdlePlayer) {
  ArenaOptions options = Board(28, 18);
  options.withBuffManager = true;
  Arena arena(options);
  arena.StartMatch();
  ASSERT_TRUE(arena.RunUntil([&] { return Ended(arena); }, 125));
  double lasted = arena.ui.matchEndedAt - arena.ui.clockStartedAt;
  std::printf("the computer won in %.1f s, %g : %g\n", lasted, arena.ui.shownPlayer, arena.ui.shownAi);
  EXPECT_EQ(arena.services.Count("start"), 1);
  EXPECT_EQ(arena.services.Count("fail"), 1);
  EXPECT_EQ(arena.ui.experienceState, game::StateAddExperience::Remove);
  EXPECT_EQ(arena.ui.shownPlayer, 0);
  // Below 119 s the clock cannot have ended the match, so the early-win flow ran to its end: all
  // 504 blocks over 252 give 2.0. A later end may be the clock's, where neither check need hold.
  if (lasted < 119) {
    EXPECT_EQ(arena.levels.CurrentLevel(), 1) << "an early win advances the index";
    EXPECT_FLOAT_EQ(arena.ui.shownAi, 2.0f) << "and leaves the whole board to the winner";
  }
  arena.Run(1);
  EXPECT_EQ(arena.levels.CurrentLoadLevel(), nullptr) << "the level is gone";
  EXPECT_EQ(arena.buffManager->LiveCount(), 0u);
}

}  // namespace
