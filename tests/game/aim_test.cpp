/*
 * Plays matches through touches and checks how the on-screen joystick, the marker, the ball and
 * the reload depend on one another. A touch arms a ball, dragging steers the marker by the gap
 * between the finger and a point that trails it, and a release fires and switches the joystick off
 * until the reload ends. Tests run frames or seconds between touches so that input and timers can
 * act. The last two cover the tutorial, the win flow and the result, when a finished reload must
 * not bring the joystick back.
 */
#include "arena_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

using arena::Arena;
using arena::ArenaOptions;
using eng::Vec2;
using eng::Vec3;
using game::TNGameState;

class AimTest : public ::testing::Test {
 protected:
  AimTest() {
    arena.StartMatch();
    // With the opponent off, the balls that `Balls` counts come from the player.
    arena.players.SetStateAI(false);
    joystick().handleUpdateDirection.Subscribe([this](Vec3 direction) { directions.push_back(direction); });
  }
  game::JoystickVirtual& joystick() { return *arena.ui.joystick; }
  int Balls() { return static_cast<int>(arena.engine.FindObjectsOfType<game::Bullet>().size()); }
  std::vector<Vec3> directions;  // outlives the arena, whose joystick reports as it goes
  Arena arena;
};

TEST_F(AimTest, TheTrailingPointCatchesUpWithARestingFinger) {
  // Far from the origin, where single precision cannot close the last hair of the gap.
  arena.Touch(Vec2(500, 900));
  arena.Run(0.1);
  for (int i = 1; i <= 10; ++i) {
    // Ten steps of (-7, -13) take the finger from (500, 900) to (430, 770), where it rests.
    arena.Drag(Vec2(500 - 7 * i, 900 - 13 * i));
    arena.engine.RunFrames(1);
  }
  ASSERT_FALSE(directions.empty());
  arena.Run(4);
  // The comparison is exact: a tiny leftover direction would keep the marker creeping.
  EXPECT_EQ(directions.back(), Vec3(0)) << "caught up: the marker stops";
  Vec3 rested = arena.Marker().transform().position();
  arena.Run(1);
  EXPECT_EQ(arena.Marker().transform().position(), rested);
  arena.Release(Vec2(430, 770));
  arena.Run(1);

  // A new touch far away points from the finger toward where the last one left the point.
  arena.Run(arena.playerStats.SpeedReload);
  directions.clear();
  arena.Touch(Vec2(130, 370));
  arena.engine.RunFrames(1);
  ASSERT_FALSE(directions.empty());
  // The trailing point stayed at (430, 770) and the finger is now at (130, 370). The gap is (300,
  // 400) with length 500, which gives (0.6, 0.8), with screen y turned into z.
  EXPECT_NEAR(directions.front().x, 0.6f, 1e-4f);
  EXPECT_NEAR(directions.front().z, 0.8f, 1e-4f);
  // The circle came to the finger.
  auto* circle = joystick().GetComponent<eng::ui::RectTransform>();
  EXPECT_NEAR(circle->screenRect().center().x, 130, 1e-3f);
  EXPECT_NEAR(circle->screenRect().center().y, 370, 1e-3f);
  EXPECT_TRUE(joystick().GetComponent<eng::ui::Image>()->enabled());
}

TEST_F(AimTest, PullingBackSteersTheMarkerForwardWithinItsBounds) {
  arena.Touch(Vec2(270, 500));
  arena.engine.RunFrames(1);
  EXPECT_EQ(Balls(), 1) << "a touch arms a ball";
  arena.Run(3);  // the first touch's trailing point comes from the origin
  float start = arena.Marker().transform().position().z;
  arena.Drag(Vec2(270, 400));
  arena.Run(1);
  EXPECT_GT(arena.Marker().transform().position().z, start + 10) << "pulling down steers forward";
  arena.Drag(Vec2(270, 200));
  arena.Run(3);
  Vec3 marker = arena.Marker().transform().position();
  // Three seconds of steering would carry the marker further, but its z stops at 5.5.
  EXPECT_FLOAT_EQ(marker.z, 5.5f) << "pushed to its far bound";
  EXPECT_FLOAT_EQ(marker.y, 0);
  arena.Release(Vec2(270, 200));
  arena.engine.RunFrames(1);
  EXPECT_FALSE(arena.PlayerWeapon().CurrentBullet()) << "fired";
  // Firing switches the joystick off for the reload.
  EXPECT_FALSE(joystick().enabled());
}

TEST_F(AimTest, AJoystickSwitchedOffMidTouchAndOnAgainDoesNotSteer) {
  arena.Touch(Vec2(270, 500));
  arena.engine.RunFrames(1);
  arena.Drag(Vec2(270, 400));
  arena.engine.RunFrames(1);
  ASSERT_NE(directions.back(), Vec3(0)) << "steering";
  joystick().SetEnabled(false);
  // Switching off reports a zero direction straight away, with no frame needed, so the marker does
  // not keep its last course.
  EXPECT_EQ(directions.back(), Vec3(0));
  arena.Release(Vec2(270, 400));  // never reaches the joystick while it is off
  arena.engine.RunFrames(1);

  // Emptied so that a direction reported after switching on again would show.
  directions.clear();
  Vec3 marker = arena.Marker().transform().position();
  joystick().SetEnabled(true);
  arena.Run(1);
  EXPECT_FALSE(joystick().IsTouch());
  EXPECT_TRUE(directions.empty()) << "no finger is held";
  EXPECT_EQ(arena.Marker().transform().position(), marker);
  EXPECT_FALSE(joystick().GetComponent<eng::ui::Image>()->enabled());
}

TEST_F(AimTest, ATapOnTheInterfaceFiresNothingAndStillReloads) {
  // This point is on the interface, so the touch arms no ball, but its release still starts a
  // reload.
  arena.Touch(Vec2(50, 50));
  arena.engine.RunFrames(1);
  EXPECT_EQ(Balls(), 0);
  arena.Release(Vec2(50, 50));
  arena.engine.RunFrames(1);
  EXPECT_FALSE(joystick().enabled());
  // Cleared so that the peak checked below belongs to this reload.
  arena.ui.reloadHigh = 0;
  // The limit is just above the 0.7 s that a reload takes at first.
  EXPECT_TRUE(arena.RunUntil([&] { return joystick().enabled(); }, 0.8));
  EXPECT_GT(arena.ui.reloadHigh, 0.95f);
  EXPECT_EQ(arena.ui.reload, 0) << "the bar empties once loaded";
  EXPECT_EQ(Balls(), 0);
}

TEST_F(AimTest, AShorterReloadTakesEffectFromTheNextReload) {
  // Taps once and returns the seconds from just after the release until the joystick is back on.
  // It gives up after 3 s, so a reload that never ended would show as a time of about 3.
  auto reloadTime = [&] {
    arena.Touch(Vec2(270, 500));
    arena.engine.RunFrames(1);
    arena.Release(Vec2(270, 500));
    arena.engine.RunFrames(1);
    double start = arena.engine.time().time();
    arena.RunUntil([&] { return joystick().enabled(); }, 3);
    return arena.engine.time().time() - start;
  };
  EXPECT_NEAR(reloadTime(), 0.7, 0.05);
  // Takes 0.4 s off the 0.7 s reload. The first measurement after this still gives 0.7, and the
  // second gives 0.3.
  arena.playerStats.AddSpeedReload(0.4f);
  EXPECT_NEAR(reloadTime(), 0.7, 0.05) << "this reload began with the old time";
  EXPECT_NEAR(reloadTime(), 0.3, 0.05);
}

TEST(AimOutOfPlay, AReloadEndingOutOfPlayLeavesTheJoystickOffAndTouchesFireNothing) {
  auto shotsDuring = [](Arena& arena) {
    int shots = 0;
    // The connection ends with the call, so the weapon never holds a listener to a counter that is
    // gone, and a second call counts from zero.
    eng::ScopedConnection counting = arena.PlayerWeapon().handleShot.Subscribe([&] { ++shots; });
    for (int i = 0; i < 3; ++i) {
      arena.Touch(Vec2(270, 500));
      arena.engine.RunFrames(1);
      arena.Release(Vec2(270, 500));
      // Longer than a reload, so in normal play each of the three taps finds the weapon loaded and
      // fires.
      arena.Run(1);
    }
    return shots;
  };

  // The tutorial: the sides' first frames come after the state machine switched them off.
  ArenaOptions tutorial;
  tutorial.tutorialDone = false;
  Arena first(tutorial);
  first.StartMatch();
  EXPECT_EQ(first.gameManager.CurrentGameState(), TNGameState::Tutorial);
  first.ui.joystick->SetEnabled(true);  // the last match left it on
  EXPECT_EQ(shotsDuring(first), 0);
  // The weapon is loaded, so it is the state of the game that holds the shots back.
  EXPECT_TRUE(first.Shooting().Loaded());
  first.gameManager.CompleteTutorial();
  // Leaving the tutorial switches the joystick on at once, since the weapon is already loaded.
  EXPECT_TRUE(first.ui.joystick->enabled());
  EXPECT_EQ(shotsDuring(first), 3);
}

TEST(AimOutOfPlay, NeitherTheWinFlowNorTheResultSwitchesTheJoystickBackOn) {
  ArenaOptions options;
  options.rows = options.columns = 4;
  Arena arena(options);
  arena.StartMatch();
  arena.players.SetStateAI(false);
  // A shot, and the reload runs while the player's early win begins.
  arena.Touch(Vec2(270, 500));
  arena.engine.RunFrames(1);
  arena.Release(Vec2(270, 500));
  arena.engine.RunFrames(1);
  // Owning the whole board moves the level to the player's win at once; no frame runs before the
  // check.
  for (game::Block* block : arena.Blocks()) block->PaintBlock(arena.playerSide);
  ASSERT_EQ(arena.levelController->CurrentState(), game::LevelController::StateLevel::WaitWinPlayer);
  // Long enough for the 0.7 s reload to finish inside the win flow, the moment when it could
  // switch the joystick on.
  arena.Run(1);
  EXPECT_FALSE(arena.ui.joystick->enabled()) << "during the win flow";
  arena.RunUntil([&] { return arena.gameManager.CurrentGameState() == TNGameState::LevelComplete; }, 8);
  arena.Run(1);
  EXPECT_FALSE(arena.ui.joystick->enabled()) << "on the result";
}

}  // namespace
