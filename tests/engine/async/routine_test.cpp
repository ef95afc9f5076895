/*
 * Runs coroutines owned by components and checks nesting, failure, timing and stopping. A routine
 * runs at once up to its first wait; after that it moves on only as the test steps the engine.
 * Order is read from the host's log, progress from counters, and the scheduler's live count shows
 * whether anything was left behind.
 */
#include "engine/async/routine.h"

#include <gtest/gtest.h>

#include "engine/async/waits.h"
#include "engine/engine_fixture.h"

namespace {

struct Host : eng::Component {
  std::vector<std::string> log;
  eng::Routine Inner() {
    log.push_back("inner start");
    co_await eng::Seconds{0.1};
    log.push_back("inner end");
  }
  eng::Routine Outer() {
    log.push_back("outer start");
    co_await Inner();
    log.push_back("outer after inner");
  }
  eng::Routine Throws() {
    co_await eng::NextFrame();
    throw std::runtime_error("routine failed");
  }
  eng::Routine WaitsForFailure() {
    // The failure of the inner routine is not thrown again here: the engine logs it and this
    // routine resumes after the wait.
    co_await Throws();
    log.push_back("went on");
  }
  // Loops without end, so it lasts until it is stopped or its object is destroyed. `count` is
  // written after each wait and must outlive the frames that are run.
  eng::Routine Ticks(int* count, double seconds) {
    for (;;) {
      co_await eng::Seconds{seconds};
      ++*count;
    }
  }
};

class RoutineTest : public test::EngineTest {
 protected:
  Host& host = engine.CreateObject("Host").AddComponent<Host>();
};

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
  host.StartRoutine(host.Outer());
  EXPECT_EQ(host.log, (std::vector<std::string>{"outer start", "inner start"}));
  engine.RunFor(0.2);
  EXPECT_EQ(host.log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer after inner"}));
  EXPECT_EQ(engine.scheduler().liveCount(), 0u);
}

TEST_F(RoutineTest, FailingRoutineIsLoggedAndItsWaiterGoesOn) {
  host.StartRoutine(host.WaitsForFailure());
  engine.RunFrames(3);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("routine failed"), std::string::npos);
  EXPECT_EQ(host.log, (std::vector<std::string>{"went on"}));
}

TEST_F(RoutineTest, BackToBackWaitsDoNotDrift) {
  // 0.05 s waits at 60 frames a second: each wake is noticed up to a frame late, yet after
  // 3 s exactly 60 waits have passed, not fewer.
  int count = 0;
  host.StartRoutine(host.Ticks(&count, 0.05));
  engine.RunFor(3.0);
  EXPECT_EQ(count, 60);
}

TEST_F(RoutineTest, ScaledWaitsStopWithTime) {
  int count = 0;
  host.StartRoutine(host.Ticks(&count, 0.5));
  // At scale 0 the wait makes no progress during 2 s of frames. Afterwards 0.55 s covers one wait
  // of 0.5 s but not a second.
  engine.time().SetScale(0);
  engine.RunFor(2.0);
  EXPECT_EQ(count, 0);
  engine.time().SetScale(1);
  engine.RunFor(0.55);
  EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, StoppedThroughItsHandleAndWithItsObject) {
  int count = 0;
  auto handle = host.StartRoutine(host.Ticks(&count, 0.1));
  EXPECT_TRUE(handle.running());
  host.StopRoutine(handle);
  EXPECT_FALSE(handle.running());
  host.StartRoutine(host.Outer());
  // Outer is still inside Inner's wait here, so both the waiting routine and the nested one have
  // to go for the live count to reach zero.
  eng::Destroy(host.object());
  engine.RunFor(0.5);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(engine.scheduler().liveCount(), 0u);
}

TEST_F(RoutineTest, RoutineMayStopItself) {
  struct SelfStop : eng::Component {
    eng::RoutineHandle handle;
    int steps = 0;
    eng::Routine Run() {
      for (;;) {
        ++steps;
        // The first step runs inside StartRoutine, before `handle` is assigned, so the earliest
        // step that can use it is the second. The stop does not cut the step short: the body goes
        // on to its next co_await and is not resumed from there, which leaves `steps` at 2.
        if (steps == 2) StopRoutine(handle);
        co_await eng::NextFrame();
      }
    }
  };
  auto& self = engine.CreateObject("Self").AddComponent<SelfStop>();
  self.handle = self.StartRoutine(self.Run());
  engine.RunFrames(5);
  EXPECT_EQ(self.steps, 2);
  EXPECT_FALSE(self.handle.running());
}

}  // namespace
