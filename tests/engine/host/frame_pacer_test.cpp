#include "engine/host/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

constexpr double kPeriod = 1.0 / 60.0;

TEST(FramePacer, WaitsOutTheRestOfEachSlot) {
  struct Case {
    const char* what;
    double work;  // seconds each frame's work takes
    double wait;  // seconds waited after it, once the schedule runs
  };
  for (auto [what, work, wait] : {Case{"1000 frames a second", 0.001, kPeriod - 0.001},
                                  Case{"vsync honoured", kPeriod, 0}, Case{"slower than the cap", 0.025, 0}}) {
    eng::FramePacer pacer;
    double now = 0;
    for (int frame = 0; frame < 10; ++frame) {
      double start = now;
      now += work;
      double waited = pacer.WaitAfterFrame(start, now);
      EXPECT_NEAR(waited, wait, 1e-9) << what << ", frame " << frame;
      now += waited;
    }
  }
}

TEST(FramePacer, AnOverrunIsMadeUpAndALongStallStartsAfresh) {
  eng::FramePacer pacer;
  // 10 ms over: the next frame waits 10 ms less, so the average stays on the cap.
  EXPECT_NEAR(pacer.WaitAfterFrame(0, kPeriod + 0.010), 0, 1e-9);
  double start = kPeriod + 0.010;
  EXPECT_NEAR(pacer.WaitAfterFrame(start, start + 0.001), kPeriod - 0.011, 1e-9);

  // A frame that begins a second late does not make the following ones rush.
  eng::FramePacer stalled;
  stalled.WaitAfterFrame(0, 0.001);
  EXPECT_NEAR(stalled.WaitAfterFrame(1.0, 1.001), kPeriod - 0.001, 1e-9);
}

}  // namespace
