/*
 * Runs the host's main loop against a simulated clock, so that frame pacing, idling and quitting
 * can be checked exactly and without real waiting. FakeWork moves the clock on as if drawing took
 * time, and the sleep and waitForEvents functions given to the host move it by the time they were
 * asked to wait. A test calls Make, sets a script that acts on chosen frames, then calls MakeHost
 * and Run. Every script must end the loop at some point, or Run does not return.
 */
#include "engine/host/host.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"

namespace {

/// Stands in for the frame's real work: takes `work` seconds of the fake clock in each frame,
/// runs a step of the test's script, and counts the quit work it is asked to do.
class FakeWork : public eng::Subsystem {
 public:
  FakeWork(double& clock, double work) : clock_(clock), work_(work) {}
  void Draw() override {
    clock_ += work_;
    // Counted before the script runs, so scripts see frame numbers starting at 1.
    ++frames;
    if (script) script(frames);
  }
  void Quit() override { ++quits; }

  std::function<void(int)> script;
  int frames = 0;
  int quits = 0;

 private:
  double& clock_;
  double work_;
};

/// A host over an engine whose clock is a number the fake work and the fake sleep move on.
struct HostTest : testing::Test {
  // Declared before the engine, whose clock reads it and whose FakeWork holds a reference to it,
  // so it outlives both.
  double now = 100;  // an injected clock need not start at zero
  std::unique_ptr<eng::Engine> engine;
  // This and `work` point to subsystems the engine owns, and dangle once the engine is reset.
  eng::Input* input = nullptr;
  FakeWork* work = nullptr;
  std::vector<double> sleeps;
  int idleWaits = 0;
  std::function<void()> onIdle;

  void Make(double frameWork) {
    engine = std::make_unique<eng::Engine>(eng::EngineConfig{.clock = [this] { return now; }});
    input = &engine->Add(std::make_unique<eng::Input>());
    work = &engine->Add(std::make_unique<FakeWork>(now, frameWork));
  }
  // Needs Make first, as it dereferences the engine. The lambdas capture the fixture, which
  // outlives the host.
  eng::Host MakeHost() {
    return eng::Host(*engine, {.sleep =
                                   [this](double seconds) {
                                     sleeps.push_back(seconds);
                                     now += seconds;
                                   },
                               .waitForEvents =
                                   [this](double seconds) {
                                     ++idleWaits;
                                     now += seconds;
                                     // Runs last, so that it sees this wait already counted and
                                     // the clock moved on.
                                     if (onIdle) onIdle();
                                   }});
  }
  void QuitAfter(int frames) {
    work->script = [this, frames](int frame) {
      if (frame == frames) engine->Quit();
    };
  }
};

TEST_F(HostTest, CapsAFastLoopAtSixtyFramesASecond) {
  Make(0.001);
  QuitAfter(120);
  auto host = MakeHost();
  EXPECT_EQ(host.Run(), 0);
  EXPECT_EQ(host.framesRun(), 120);
  EXPECT_NEAR(engine->time().unscaledDelta(), 1.0 / 60.0, 1e-6);
  // The 120th frame begins after 119 full periods, and time is read at a frame's start.
  EXPECT_NEAR(engine->time().realtimeSinceStartup(), 119.0 / 60.0, 1e-6) << "counted from the engine's start";
  ASSERT_FALSE(sleeps.empty());
  EXPECT_NEAR(sleeps.back(), 1.0 / 60.0 - 0.001, 1e-9);
}

TEST_F(HostTest, FollowsTheTargetFrameRateTheApplicationSets) {
  Make(0.001);
  work->script = [this](int frame) {
    if (frame == 10) engine->SetTargetFrameRate(30);
    if (frame == 40) engine->Quit();
  };
  auto host = MakeHost();
  host.Run();
  // Each frame sleeps once, the quitting one included. sleeps[8] thus follows frame 9, the last
  // one before the rate changes.
  ASSERT_EQ(sleeps.size(), 40u);
  EXPECT_NEAR(sleeps[8], 1.0 / 60.0 - 0.001, 1e-9) << "the host's own rate until then";
  EXPECT_NEAR(sleeps.back(), 1.0 / 30.0 - 0.001, 1e-9);
  EXPECT_NEAR(engine->time().unscaledDelta(), 1.0 / 30.0, 1e-6);
}

TEST_F(HostTest, DoesNotWaitWhenVsyncAlreadyPacesTheFrames) {
  Make(1.0 / 60.0);
  QuitAfter(60);
  auto host = MakeHost();
  host.Run();
  // The work fills the whole slot, and the host then leaves the sleep out altogether and does not
  // ask for one of zero length.
  EXPECT_TRUE(sleeps.empty());
  EXPECT_NEAR(engine->time().unscaledDelta(), 1.0 / 60.0, 1e-6);
}

TEST_F(HostTest, IdlesPausedWhileMinimisedAndDrawsNothing) {
  Make(0.001);
  std::vector<bool> pauses;
  engine->pausing.Subscribe([&](bool paused) { pauses.push_back(paused); });
  int framesWhenMinimised = -1;
  work->script = [&](int frame) {
    if (frame == 3) {
      input->InjectMinimized(true);
      framesWhenMinimised = frame;
    }
    if (frame == 6) engine->Quit();
  };
  onIdle = [&] {
    EXPECT_EQ(work->frames, framesWhenMinimised) << "no frame runs while minimised";
    EXPECT_TRUE(engine->paused());
    // Restoring the window during the fifth wait ends the idling. Three frames ran before it and
    // three follow, which makes the six checked below.
    if (idleWaits == 5) input->InjectMinimized(false);
  };
  auto host = MakeHost();
  host.Run();
  EXPECT_EQ(idleWaits, 5);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(work->frames, 6);
  // Coming back starts the schedule afresh: no frame tries to make up for the idle time.
  for (double slept : sleeps) EXPECT_LE(slept, 1.0 / 60.0 + 1e-9);
}

TEST_F(HostTest, SigtermRunsTheQuitPathOnce) {
  Make(0.001);
  int quitting = 0;
  engine->quitting.Subscribe([&] { ++quitting; });
  work->script = [](int frame) {
    // raise returns only after the handler has run. The host's handler must be in place by then,
    // as the default action of SIGTERM would end the test process.
    if (frame == 3) raise(SIGTERM);
  };
  struct sigaction before {};
  // Read before the host exists, to compare with the handler found once the host is gone.
  sigaction(SIGTERM, nullptr, &before);
  {
    auto host = MakeHost();
    EXPECT_EQ(host.Run(), 0);
    EXPECT_EQ(host.framesRun(), 3);
  }
  // Checked before the engine is reset, because `work` goes with it.
  EXPECT_EQ(work->quits, 1);
  EXPECT_EQ(quitting, 1);
  engine.reset();  // the engine's own end does not run the quit path again
  EXPECT_EQ(quitting, 1);
  struct sigaction after {};
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler) << "the previous handler is back";
}

TEST_F(HostTest, ClosingTheWindowEndsTheLoop) {
  Make(0.001);
  work->script = [&](int frame) {
    // A close request lets the current frame finish, then takes the same quit path, so the quit
    // work is done once.
    if (frame == 2) input->InjectClose();
  };
  auto host = MakeHost();
  host.Run();
  EXPECT_EQ(host.framesRun(), 2);
  EXPECT_EQ(work->quits, 1);
}

}  // namespace
