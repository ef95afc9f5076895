/*
 * Checks the countdown timer's ticks, end event, restart, stop and behaviour when game time stands
 * still. Listeners are added after StartTimer, so whatever a start raises at once goes unheard.
 * Subscriptions outlive a restart, while the countdown they were added for does not.
 */
#include "game/quib_timer.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"

namespace {

using TimerTest = test::EngineTest;

struct Heard {
  std::vector<std::pair<double, long>> ticks;  // (game time, seconds left)
  std::vector<double> ends;
};

// The listeners keep references to heard and engine, so both must outlive the last event the timer
// raises.
void Listen(game::QuibTimer& timer, Heard& heard, eng::Engine& engine) {
  timer.handleTickTimer.Subscribe(
      [&](game::TimerTime left) { heard.ticks.emplace_back(engine.time().time(), left.count()); });
  timer.handleEndTimer.Subscribe([&] { heard.ends.push_back(engine.time().time()); });
}

TEST_F(TimerTest, ListenersHearTicksFromNMinusTwoAndTheEndAtN) {
  game::QuibTimer timer;
  Heard heard;
  timer.StartTimer(4);
  Listen(timer, heard, engine);
  engine.RunFor(5);
  // A count of 4 is heard as 2, 1 and 0; the tick for 3 is not heard by listeners added after the
  // start.
  ASSERT_EQ(heard.ticks.size(), 3u);
  EXPECT_EQ(heard.ticks.front().second, 2);
  EXPECT_EQ(heard.ticks.back().second, 0);
  ASSERT_EQ(heard.ends.size(), 1u);
  EXPECT_NEAR(heard.ends[0], 4.0, 1.0 / 60 + 1e-6);
  EXPECT_TRUE(timer.EnabledTimer);  // a natural end leaves it set
}

TEST_F(TimerTest, RestartAndStopRaiseNoEnd) {
  game::QuibTimer timer;
  Heard heard;
  timer.StartTimer(3);
  Listen(timer, heard, engine);
  engine.RunFor(1.5);
  timer.StartTimer(2);  // the old countdown is dropped silently
  engine.RunFor(2.2);
  ASSERT_EQ(heard.ends.size(), 1u);
  // The restart at 1.5 s with a count of 2 ends at 3.5 s. The first countdown would have ended at
  // 3.0 s, within the time run here, and would have made a second entry.
  EXPECT_NEAR(heard.ends[0], 3.5, 1.0 / 60 + 1e-6);
  timer.StartTimer(5);
  engine.RunFor(1);
  timer.StopTimer();
  // Six seconds pass the four that were left at the stop, so a countdown still running would have
  // ended.
  engine.RunFor(6);
  EXPECT_EQ(heard.ends.size(), 1u);
  EXPECT_FALSE(timer.EnabledTimer);
}

TEST_F(TimerTest, ZeroCountEndsBeforeAnyoneListens) {
  game::QuibTimer timer;
  Heard heard;
  timer.StartTimer(0);
  Listen(timer, heard, engine);
  engine.RunFor(2);
  EXPECT_TRUE(heard.ends.empty());
  EXPECT_TRUE(heard.ticks.empty());
}

TEST_F(TimerTest, GameTimeAtRestHoldsTheCountAndListenersAddedAtEachStartCollect) {
  game::QuibTimer timer;
  int ends = 0;
  // The second start replaces the first countdown but keeps its listener.
  for (int start = 0; start < 2; ++start) {
    timer.StartTimer(2);
    timer.handleEndTimer.Subscribe([&] { ++ends; });
  }
  engine.time().SetScale(0);
  engine.RunFor(5);
  EXPECT_EQ(ends, 0);
  engine.time().SetScale(1);
  engine.RunFor(2.1);
  EXPECT_EQ(ends, 2);                                                       // one end, heard by both listeners
  EXPECT_EQ(engine.FindObjectsOfType<game::QuibObjectTImer>().size(), 1u);  // the finished one stays
  timer.StopTimer();
  // The frame lets the removal asked for by StopTimer take effect before the objects are searched.
  engine.RunFrames(1);
  EXPECT_TRUE(engine.FindObjectsOfType<game::QuibObjectTImer>().empty());
}

// The payout restarts its timer from the end event; the 120 s clock must hold at any frame rate.
TEST(TimerClock, LongCountdownEndsWithinAFrameAtAnyRate) {
  for (double fps : {30.0, 60.0, 144.0}) {
    eng::EngineConfig config;
    config.simulatedFrameSeconds = 1.0 / fps;
    eng::Engine engine(config);
    engine.scenes().Register({"Main", "", [](eng::Scene&) {}});
    engine.scenes().LoadNow("Main");
    game::QuibTimer timer;
    // Negative so that an end that never comes fails the comparison with 120.
    double endedAt = -1;
    timer.StartTimer(120);
    timer.handleEndTimer.Subscribe([&] { endedAt = engine.time().time(); });
    engine.RunFor(121);
    EXPECT_NEAR(endedAt, 120.0, 1.0 / fps + 1e-6) << fps << " fps";
  }
}

}  // namespace
