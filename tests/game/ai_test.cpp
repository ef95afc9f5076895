/*
 * Checks how the computer opponent waits, chooses a target and fires at it during a running match.
 * Each test sets up an arena, starts the match and then reads the controller directly or runs time
 * until a condition holds. Waits and aims have a random part, so the tests compare against ranges,
 * repeat draws, or arrange the board so that a single answer is possible.
 */
#include <glm/geometric.hpp>

#include "arena_fixture.h"

namespace {

using arena::Arena;
using arena::ArenaOptions;
using eng::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

ArenaOptions Board(int rows, int columns, bool pro = true) {
  ArenaOptions options;
  options.rows = rows;
  options.columns = columns;
  options.proAi = pro;
  return options;
}

TEST(Ai, TheWaitShortensWithItsShare) {
  Arena arena;
  arena.StartMatch();
  arena.aiStats.SpeedReload = 1.0f;
  arena.aiStats.Init();
  struct Case {
    float share, base;
  };
  // The expected bases follow 1 + 0.5 * (1 - share) with the share held between 0 and 1. A share
  // of 0.4 gives 1.3, while 1.3 and -0.5 act as 1 and 0.
  for (auto [share, base] : {Case{0.4f, 1.3f}, Case{1.3f, 1.0f}, Case{0, 1.5f}, Case{-0.5f, 1.5f}}) {
    // A random 0.1 to 0.2 is added to the base, so several draws are checked against both ends,
    // with a little room for rounding.
    for (int draw = 0; draw < 20; ++draw) {
      arena.Ai().CurrentPercent(share);
      EXPECT_GE(arena.Ai().TimeFindTarget(), base + 0.1f - 1e-5f) << share;
      EXPECT_LE(arena.Ai().TimeFindTarget(), base + 0.2f + 1e-5f) << share;
    }
  }
}

TEST(Ai, TheProAimsJustBeyondABlockItDoesNotOwnYet) {
  Arena arena(Board(10, 10));
  arena.StartMatch();
  // Painting a whole board for one side can start the win flow. With the controller off, the match
  // stays in play.
  arena.levelController->SetEnabled(false);
  // The opponent is paused so that it cannot pick a target while the board is half painted.
  arena.players.SetStateAI(false);
  auto blocks = arena.Blocks();
  for (game::Block* block : blocks) block->PaintBlock(arena.aiSide);
  blocks[7]->PaintBlock(arena.playerSide);
  // The disabled block must be passed over, which leaves block 7 as the one candidate and makes
  // every draw predictable.
  blocks[3]->SetStateBlock(game::Block::StateBlock::Disable, nullptr);
  for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(arena.Ai().GetFreeBlock(), blocks[7]);

  arena.players.SetStateAI(true);
  ASSERT_TRUE(arena.RunUntil([&] { return arena.Ai().HasTarget(); }, 3));
  Vec3 block = blocks[7]->transform().position();
  EXPECT_EQ(arena.Ai().CurrentTarget(), Vec3(block.x, 0, block.z + 1));

  // With nothing left to take it aims at random inside its rectangle.
  blocks[7]->PaintBlock(arena.aiSide);
  EXPECT_EQ(arena.Ai().GetFreeBlock(), nullptr);
  // The old target was chosen before the repaint, so it has to be fired at before the next one can
  // show the random choice.
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.Ai().HasTarget(); }, 3)) << "it fires at the first target";
  ASSERT_TRUE(arena.RunUntil([&] { return arena.Ai().HasTarget(); }, 3));
  Vec3 target = arena.Ai().CurrentTarget();
  EXPECT_GE(target.x, -8);
  EXPECT_LE(target.x, 8);
  EXPECT_GE(target.z, -21);
  EXPECT_LE(target.z, 5);
}

TEST(Ai, ItGlidesToItsTargetAndFiresOnArrival) {
  Arena arena(Board(28, 18, false));
  arena.StartMatch();
  int shots = 0;
  arena.AiWeapon().handleShot.Subscribe([&] { ++shots; });
  game::Bullet* armed = nullptr;
  ASSERT_TRUE(arena.RunUntil([&] { return arena.Ai().HasTarget(); }, 3));
  Vec3 target = arena.Ai().CurrentTarget();
  ExpectNear(arena.Ai()._target->transform().position(), game::TNAiController::kParkPosition);
  EXPECT_TRUE(arena.Ai()._centerPoint->activeSelf());
  ASSERT_TRUE(arena.RunUntil(
      [&] {
        // Keeps the first ball seen, because the weapon's current ball may be gone by the time the
        // shot is counted.
        armed = armed ? armed : arena.AiWeapon().CurrentBullet();
        return shots > 0;
      },
      5));
  EXPECT_NE(armed, nullptr) << "a ball was armed on the way";
  EXPECT_FALSE(arena.Ai()._centerPoint->activeSelf()) << "seeking again at once";
  ExpectNear(arena.Ai()._target->transform().position(), game::TNAiController::kParkPosition);
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.landings.empty(); }, 4));
  // Compares x and z only, so height plays no part in the distance.
  EXPECT_LT(glm::length(eng::Vec2(arena.landings[0].position.x - target.x, arena.landings[0].position.z - target.z)),
            0.9f);
}

TEST(Ai, AStillMarkerNeverReachesItsTarget) {
  Arena arena(Board(28, 18, false));
  arena.aiStats.BalloonSpeed = 0;
  arena.StartMatch();
  int shots = 0;
  arena.AiWeapon().handleShot.Subscribe([&] { ++shots; });
  // Longer than the 3 s and 5 s limits within which a moving marker finds its target and fires in
  // the test above.
  arena.Run(10);
  EXPECT_EQ(shots, 0);
  ExpectNear(arena.Ai()._target->transform().position(), game::TNAiController::kParkPosition);
}

}  // namespace
