/*
 * Checks how balls are launched, land, paint, split and end, along with the launch speed formula
 * and the two aim previews. The fixtures start a match and switch the AI side off, so the balls in
 * the air are the test's own. A test then fires through a weapon or lays a ball by hand, steps
 * simulated time, and compares the recorded landings, block owners and remaining balls. The last
 * test draws previews into a line and needs no match.
 */
#include <glm/geometric.hpp>

#include "arena_fixture.h"
#include "engine/render/effects/line_renderer.h"
#include "game/weapon/ballistics.h"
#include "game/weapon/trajectory.h"
#include "game/weapon/trajectory_renderer.h"

namespace {

using arena::Arena;
using arena::ArenaOptions;
using eng::Vec3;

TEST(Ballistics, LaunchSpeed) {
  struct Case {
    float distance, height, step, speed;
  };
  // 10 away and 1 lower at 45 degrees: sqrt(89.18). At the launch line or above: no speed.
  for (auto [distance, height, step, speed] :
       {Case{10, -1, 0, 9.4436f}, Case{0, -3, 0.02f, 0}, Case{10, 10, 0, 0}, Case{10, 12, 0.02f, 0}}) {
    // At 45 degrees the squared speed is g d² / (d - h): 9.81 * 100 / 11 = 89.18 for the first
    // case. Distance 0 makes the top zero; heights 10 and 12 make the bottom 0 and -2, which has
    // no real root, so 0 is expected.
    EXPECT_NEAR(game::LaunchSpeed(distance, height, 45 * eng::kDegToRad, -9.81f, step), speed, 1e-3f)
        << distance << ", " << height;
  }
  // The semi-implicit steps lose g dt / 2 of upward speed; the stepped speed makes it up.
  EXPECT_GT(game::LaunchSpeed(10, -1, 45 * eng::kDegToRad, -9.81f, 0.02f), 9.4436f);
}

/// A real-sized board (18 x 28 of one unit) whose landings paint only the hit block, so that
/// no early win ends the match while it is shot at.
class LandingTest : public ::testing::Test {
 protected:
  LandingTest() : arena(Options()) {
    arena.StartMatch();
    arena.players.SetStateAI(false);
  }
  // Static, because it is called to construct arena before the fixture is complete.
  static ArenaOptions Options() {
    ArenaOptions options;
    options.rows = 28;
    options.columns = 18;
    // Block centres are 1 apart, so a radius of 0.1 reaches no neighbour.
    options.paintRadius = 0.1f;
    return options;
  }
  /// The landing of the next ball, or none within its life.
  std::optional<arena::Landing> NextLanding() {
    // The count is taken first, so earlier landings are ignored; call this right after the shot.
    // Indexing with it returns the first new landing even if one frame adds several. Five seconds
    // outlast a ball's life of about four.
    std::size_t before = arena.landings.size();
    if (!arena.RunUntil([&] { return arena.landings.size() > before; }, 5)) return std::nullopt;
    return arena.landings[before];
  }
  Arena arena;
};

TEST_F(LandingTest, ABallLandsOnTheRestingMarkerAnywhereOnTheBoardForBothSides) {
  for (int side : {0, 1}) {
    for (float x : {-8.0f, 0.3f, 8.0f}) {
      for (float z : {-21.0f, -14.0f, -8.0f, -2.0f, 5.0f}) {
        Vec3 target(x, 0, z);
        ASSERT_NE(arena.FireAt(side, target), nullptr);
        auto landing = NextLanding();
        ASSERT_TRUE(landing) << "side " << side << " at " << x << ", " << z;
        // The miss is measured on the ground plane, leaving out the height at which the effect was
        // made.
        float miss = glm::length(eng::Vec2(landing->position.x - x, landing->position.z - z));
        EXPECT_LT(miss, 0.6f) << "side " << side << " at " << x << ", " << z;
      }
    }
  }
}

TEST_F(LandingTest, AShotStartsFromBehindTheLauncherAtTheFixedAngle) {
  game::Weapon& weapon = arena.PlayerWeapon();
  weapon.Target()->SetPosition(Vec3(0, 0, 0));
  weapon.StartAim(0, false, false);
  weapon.StartAim(0, false, false);  // a second arming keeps the first ball
  // Leaves the launcher time to finish turning and pulling back before its pose is read.
  arena.Run(4);
  EXPECT_EQ(arena.engine.FindObjectsOfType<game::Bullet>().size(), 1u);
  eng::Transform& spawn = weapon.pointSpawnBullet->transform();
  EXPECT_NEAR(spawn.localPosition().z, -1.5f, 0.02f) << "21 units away: the whole pull-back";
  EXPECT_NEAR(spawn.forward().y, std::sin(45 * eng::kDegToRad), 1e-3f);
}

/// A board of 4 x 4 blocks whose landings paint what a real one does; balls are laid by hand.
ArenaOptions SmallBoard(double fps = 60) {
  ArenaOptions options;
  options.rows = options.columns = 4;
  options.fps = fps;
  return options;
}

class BallTest : public ::testing::Test {
 protected:
  BallTest() : arena(SmallBoard()) {
    arena.StartMatch();
    arena.players.SetStateAI(false);
    for (game::Block* block : arena.Blocks()) {
      // The blocks exist once the match has started, so the counts begin at zero here and hold
      // what the test's balls do.
      block->handleUpdateCurrentPlayer.Subscribe([this, block] { ++paints[block]; });
    }
  }
  std::size_t Balls() { return arena.engine.FindObjectsOfType<game::Bullet>().size(); }
  // Declared before arena so that it is destroyed after it, as the block callbacks write into this
  // map.
  std::map<game::Block*, int> paints;
  Arena arena;
};

TEST_F(BallTest, ABallTouchingFourBlocksLandsOnceOnTheNearest) {
  // Over the corner where four blocks meet, a little toward the block at (0.5, -7.5).
  arena.LaunchBall(Vec3(0.1f, 0.8f, -7.9f), Vec3(0, -3, 0), 0, true);
  // Long enough to fall half a unit to the board, yet short enough that the split copies have not
  // landed.
  arena.Run(0.5);
  ASSERT_EQ(arena.landings.size(), 1u);
  EXPECT_EQ(Balls(), 2u) << "one landing, so one split into two";
  game::Block& nearest = arena.BlockAt(2, 2);
  EXPECT_NEAR(nearest.transform().position().x, 0.5f, 1e-5f);
  EXPECT_NEAR(nearest.transform().position().z, -7.5f, 1e-5f);
  EXPECT_EQ(paints[&nearest], 2) << "the hit block: within the radius, then once more";
  // This block is diagonal to the hit one, about 1.41 away, so it is inside the radius of 2.05 and
  // gets the single area paint.
  EXPECT_EQ(paints[&arena.BlockAt(1, 1)], 1);
}

TEST(BallLife, AnEndedBallLandsNoMoreAndIsNotLaunchedAgain) {
  for (double fps : {30.0, 144.0}) {
    Arena slow(SmallBoard(fps));
    slow.StartMatch();
    slow.players.SetStateAI(false);
    // A Ref reads as empty once the ball is removed, which a raw pointer could not show.
    eng::Ref<game::Bullet> ball = slow.LaunchBall(Vec3(0.1f, 2, -7.9f), Vec3(0, -8, 0), 2);
    ASSERT_TRUE(slow.RunUntil([&] { return !slow.landings.empty(); }, 1));
    EXPECT_FALSE(ball) << "removed at the end of its landing's frame";
    // The hit block is row 2, column 2 of 4 x 4. Rows 0 to 3 contribute 1, 3, 4 and 3 blocks, 11
    // in all.
    EXPECT_EQ(slow.Owned(0), 11) << "everything within 2.05 of the hit block";
    slow.Run(3);
    EXPECT_EQ(slow.landings.size(), 1u) << fps << " fps";
  }
}

TEST_F(BallTest, ASplitThrowsTwoPlainBallsUpwardWithHalfTheForce) {
  game::Bullet& parent = arena.LaunchBall(Vec3(0.1f, 3, -7.9f), Vec3(0, -6, 0), 2, true);
  // Read now, because the parent is gone after its landing and the reference with it.
  float force = parent.Force();
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.landings.empty(); }, 2));
  auto balls = arena.engine.FindObjectsOfType<game::Bullet>();
  ASSERT_EQ(balls.size(), 2u);
  for (game::Bullet* copy : balls) {
    EXPECT_FALSE(copy->Split());
    EXPECT_EQ(copy->CountCollision(), 2);
    EXPECT_FLOAT_EQ(copy->Force(), force / 2);
    EXPECT_TRUE(copy->_particleMissiline->activeSelf()) << "split copies show the boosted look";
    EXPECT_GT(copy->transform().position().y, arena.landings[0].position.y + 0.45f);
    EXPECT_GT(copy->GetComponent<eng::RigidBody>()->velocity().y, 0);
  }
}

TEST_F(BallTest, ABallThatMeetsNoBlockEndsAfterItsLife) {
  // Far to the side of the board, so nothing lies below it; the two checks place the end of life
  // between 3.9 and 4.1 seconds.
  eng::Ref<game::Bullet> ball = arena.LaunchBall(Vec3(50, 40, 50), Vec3(0, 1, 0));
  arena.Run(3.9);
  EXPECT_TRUE(ball);
  arena.Run(0.2);
  EXPECT_FALSE(ball);
  EXPECT_TRUE(arena.landings.empty());
}

TEST_F(BallTest, OnlyTheLocalSideShowsBoostedBalls) {
  arena.playerStats.AddBallBounces(1);
  // Arming goes through the weapon controller, which works from playerStats, so the added bounce
  // reaches the ball; the AI's weapon is armed directly with 0.
  arena.Shooting().StartAim();
  arena.AiWeapon().StartAim(0, false, false);
  EXPECT_TRUE(arena.PlayerWeapon().CurrentBullet()->_particleMissiline->activeSelf());
  EXPECT_FALSE(arena.AiWeapon().CurrentBullet()->_particleMissiline->activeSelf());
  EXPECT_EQ(arena.PlayerWeapon().CurrentBullet()->CountCollision(), 1);
}

TEST_F(BallTest, ABallInFlightWhenItsLevelGoesNeverPaintsTheNext) {
  // Starts high and rising, so it is still in the air when the level is replaced. The 4 seconds
  // that follow would be ample for it to come down.
  arena.LaunchBall(Vec3(0, 12, -8), Vec3(0, 4, 0));
  arena.gameManager.SetGameState(game::TNGameState::LevelComplete);
  arena.gameManager.LoadNextLevel();
  arena.Run(4);
  EXPECT_TRUE(arena.landings.empty());
  EXPECT_EQ(arena.Owned(0), 0);
}

}  // namespace

namespace {

TEST(AimLine, ReachesTheMarkerAtCurveTimeOneAndThePreviewStopsBelowTheGround) {
  Arena arena;
  auto& holder = arena.engine.CreateObject("Line");
  auto& line = holder.AddComponent<eng::LineRenderer>();
  auto& aim = holder.AddComponent<game::Trajectory>();
  aim._line = line;
  aim.Show(Vec3(0), Vec3(0, 0, 20));  // a step of 0.2 in curve time a point
  ASSERT_EQ(line.positionCount(), 100);
  EXPECT_EQ(line.points[0], Vec3(0));
  // Point 3 is at curve time 3 * 0.2 = 0.6, and point 5 at 1. Point 99 would be at 19.8, far past
  // the end, hence the repeated marker position.
  EXPECT_NEAR(line.points[3].y, 0.6f * aim._yCurve.Evaluate(0.6f), 1e-4f);
  EXPECT_NEAR(line.points[5].z, 20, 1e-4f) << "the marker at curve time 1";
  EXPECT_NEAR(line.points[99].z, 20, 1e-4f) << "and the rest at its height curve's end";

  auto& preview = holder.AddComponent<game::TrajectoryRenderer>();
  // Gives the new component a frame to start before it is used; it draws into the same line as the
  // first preview.
  arena.engine.RunFrames(1);
  preview.ShowTrajectory(Vec3(0, 1, 0), Vec3(0, 5, 5));
  ASSERT_GT(line.positionCount(), 2);
  EXPECT_LT(line.points.back().y, 0) << "the first point below the ground ends it";
  EXPECT_GE(line.points[line.points.size() - 2].y, 0);
  // A forward speed of 5 and a second point at 0.5 mean a time step of 0.1 s.
  EXPECT_NEAR(line.points[1].z, 0.5f, 1e-5f);
}

}  // namespace
