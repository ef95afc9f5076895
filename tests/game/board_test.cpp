/*
 * Checks what painting blocks does to a running match, from the owner of one block up to the saved
 * gold. A test builds an arena, starts the match and paints blocks directly instead of throwing
 * balls. A paint changes the block's owner, from which follow the two sides' counts, their
 * published shares and the amounts paid out on a timer. The match must have started before blocks
 * are fetched or painted, and saved values must be in place before that start.
 */
#include <climits>
#include <random>

#include "arena_fixture.h"
#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"

namespace {

using arena::Arena;
using arena::ArenaOptions;
using eng::Vec3;
using game::TNGameState;

// Sets the size alone, so the other options keep the fixture's defaults.
ArenaOptions Board(int rows, int columns) {
  ArenaOptions options;
  options.rows = rows;
  options.columns = columns;
  return options;
}

// One block goes from free to the player, to the player again, then to the computer. Owned counts
// read 1 and 0, still 1 and 0, then 0 and 1, while the report count climbs 1, 2, 3: a repaint that
// changes no count is still reported.
TEST(Board, PaintMovesBlocksBetweenTheSidesAndAlwaysTellsTheShares) {
  Arena arena(Board(10, 10));
  arena.StartMatch();
  game::Block& block = arena.BlockAt(0, 0);
  int reports = 0;
  // Subscribed after the start of the match, so reports raised by the start itself are not
  // counted.
  arena.players.OnUpdatePercent.Subscribe([&](float, float) { ++reports; });

  struct Step {
    game::TNPlayerController* painter;
    int player, ai, reports;
  };
  auto material = [](game::Block& block) { return block._renderer[0]->material; };
  EXPECT_EQ(material(block), arena.freeMaterial);
  for (auto [painter, player, ai, expected] :
       {Step{&arena.playerSide, 1, 0, 1}, Step{&arena.playerSide, 1, 0, 2}, Step{&arena.aiSide, 0, 1, 3}}) {
    block.PaintBlock(*painter);
    EXPECT_EQ(block.CurrentPlayer(), painter);
    EXPECT_EQ(material(block), painter->currentPlayer->playerColorBlock);
    EXPECT_EQ(arena.Owned(0), player);
    EXPECT_EQ(arena.Owned(1), ai);
    EXPECT_EQ(arena.playerData.MyBlocks().size(), static_cast<std::size_t>(player));
    EXPECT_EQ(arena.aiData.MyBlocks().size(), static_cast<std::size_t>(ai));
    EXPECT_EQ(reports, expected);
  }
  game::Block& disabled = arena.BlockAt(0, 1);
  // A disabled block has no owner and keeps its own material when painted. No report goes out
  // either, so the count stays at 3 from the loop above.
  disabled.SetStateBlock(game::Block::StateBlock::Disable, nullptr);
  disabled.PaintBlock(arena.playerSide);
  EXPECT_EQ(disabled.CurrentPlayer(), nullptr);
  EXPECT_EQ(material(disabled), arena.disabledMaterial);
  EXPECT_EQ(reports, 3) << "a disabled block ignores the paint";
}

// A side's share is its blocks divided by half the board. Of 100 blocks the half is 50, so 50
// blocks give 1.0 and 60 give 1.2: the value is not capped at 1.
TEST(Board, SharesAreFractionsOfHalfTheBoard) {
  Arena arena(Board(10, 10));
  arena.StartMatch();
  arena.levelController->SetEnabled(false);  // no early win here
  auto blocks = arena.Blocks();
  for (int i = 0; i < 60; ++i) {
    blocks[static_cast<std::size_t>(i)]->PaintBlock(arena.playerSide);
    if (i == 49) {
      EXPECT_FLOAT_EQ(arena.players.PercentPlayer(), 1.0f);
    }
  }
  EXPECT_FLOAT_EQ(arena.players.PercentPlayer(), 1.2f);
  EXPECT_EQ(arena.ui.countPlayer, 60);
  EXPECT_EQ(arena.ui.countTotal, 100);

  std::vector<std::string> errors;
  // The sink keeps error lines only. It writes into a local vector, so it is removed before that
  // vector goes away, and before an assertion can leave the test early.
  int sink = eng::Log::AddSink([&](eng::LogLevel level, std::string_view line) {
    if (level == eng::LogLevel::Error) errors.emplace_back(line);
  });
  EXPECT_EQ(arena.players.GetPlayerFromId(2), nullptr);
  eng::Log::RemoveSink(sink);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "<color=red>[TNPlayerManager] Игрока с таким ID не существует!!!</color>");
}

// The counts follow the paints rather than scanning the board: after any mix of first paints,
// repaints, paints of an owned block and of disabled blocks, they match a count of the owners.
TEST(Board, CountsFollowEveryPaintAsAScanWouldCountThem) {
  Arena arena(Board(8, 8));
  arena.StartMatch();
  arena.levelController->SetEnabled(false);
  auto blocks = arena.Blocks();
  // One block is disabled so that some random paints land on it and must change nothing.
  blocks[3]->SetStateBlock(game::Block::StateBlock::Disable, nullptr);
  auto scan = [&](const game::TNPlayerController& side) {
    int owned = 0;
    for (game::Block* block : blocks) owned += block->CurrentPlayer() == &side ? 1 : 0;
    return owned;
  };
  // The fixed seed repeats the same sequence on every run. 400 paints over 64 blocks hit many
  // blocks several times, which brings up repaints by the same side and by the other.
  std::mt19937 random(3);
  for (int paint = 0; paint < 400; ++paint) {
    game::TNPlayerController& side = random() % 2 == 0 ? arena.playerSide : arena.aiSide;
    blocks[random() % blocks.size()]->PaintBlock(side);
    // Checked after each paint, so a failure names the first paint at which count and board part
    // ways.
    ASSERT_EQ(arena.Owned(0), scan(arena.playerSide)) << "after paint " << paint;
    ASSERT_EQ(arena.Owned(1), scan(arena.aiSide)) << "after paint " << paint;
    ASSERT_EQ(arena.ui.countPlayer, arena.Owned(0));
  }
  // The board has 64 blocks, so the share divides by 32.
  EXPECT_FLOAT_EQ(arena.players.PercentAI(), static_cast<float>(scan(arena.aiSide)) / 32);
}

// A payout gives each side one gold per owned block. With 12 blocks the player has 12 after two
// seconds and 24 after four, and the ladder's money gets the first 12 as well.
TEST(Board, PayoutsEveryTwoSecondsFeedTheGoldAndTheLadder) {
  Arena arena(Board(10, 10));
  arena.StartMatch();
  // With the computer switched off, its side keeps just the one block painted for it below.
  arena.players.SetStateAI(false);
  auto blocks = arena.Blocks();
  for (int i = 0; i < 12; ++i) blocks[static_cast<std::size_t>(i)]->PaintBlock(arena.playerSide);
  blocks[50]->PaintBlock(arena.aiSide);
  // Stops just short of the first payout; the next 0.2 seconds carry the clock past it.
  arena.Run(1.9);
  EXPECT_EQ(arena.playerData.Resources(), 0);
  arena.Run(0.2);
  EXPECT_EQ(arena.playerData.Resources(), 12);
  EXPECT_EQ(arena.ladder.Money(), 12);
  EXPECT_EQ(arena.aiData.Resources(), 1);
  arena.Run(2);
  EXPECT_EQ(arena.playerData.Resources(), 24);
  EXPECT_EQ(arena.engine.Get<eng::SaveData>().GetInt("TN_PlayerGold"), 24);

  arena.playerData.RemoveResources(100);  // spending past the gold is allowed
  EXPECT_EQ(arena.playerData.Resources(), -76);
  // Completing the level clears the gold, its saved value and the list of owned blocks, even when
  // the gold is negative.
  arena.gameManager.SetGameState(TNGameState::LevelComplete);
  EXPECT_EQ(arena.playerData.Resources(), 0);
  // The default of -1 tells a stored zero from a missing key.
  EXPECT_EQ(arena.engine.Get<eng::SaveData>().GetInt("TN_PlayerGold", -1), 0);
  EXPECT_TRUE(arena.playerData.MyBlocks().empty());
}

TEST(Board, ExtremeSavedNumbersNeitherCrashNorOverflow) {
  Arena arena(Board(10, 10));
  auto& save = arena.engine.Get<eng::SaveData>();
  // Written before the match starts, so that the start picks the values up.
  save.SetInt("TN_PlayerGold", INT_MAX);
  save.SetInt("Lm_Money", INT_MAX);
  save.SetInt("TN_LevelGame", INT_MAX);
  arena.StartMatch();
  EXPECT_EQ(arena.ui.levelWindows.back(), INT_MAX);
  for (int i = 0; i < 10; ++i) arena.Blocks()[static_cast<std::size_t>(i)]->PaintBlock(arena.playerSide);
  // The first payout would add ten to both amounts; they stay at the largest int instead of
  // wrapping.
  arena.Run(2.1);
  EXPECT_EQ(arena.playerData.Resources(), INT_MAX);
  EXPECT_EQ(arena.ladder.Money(), INT_MAX);
  // The lower end holds too: taking the largest int from the smallest leaves the smallest.
  arena.playerData.Resources(INT_MIN);
  arena.playerData.RemoveResources(INT_MAX);
  EXPECT_EQ(arena.playerData.Resources(), INT_MIN);
  arena.levels.LevelComplete(&arena.playerSide);
  EXPECT_EQ(arena.levels.CurrentLevel(), INT_MAX);
}

}  // namespace
