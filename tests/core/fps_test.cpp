#include <gtest/gtest.h>

#include "core/devtools/quib_fps.h"
#include "support/engine_run.h"

namespace {

TEST(QuibFps, ShowsTheLastFinishedWindow) {
  test::EngineRun run;
  run.Open();
  auto& fps = run.engine.CreateObject("Fps").AddComponent<core::QuibFps>();
  run.engine.RunFrames(10);
  EXPECT_EQ(fps.Text(), "AVG:0; MIN:0; MAX:0");  // no window has ended yet
  run.engine.RunFor(1);
  // The first window's minimum starts at 0; 1 / (1/60 s) in floats truncates to 59.
  EXPECT_TRUE(fps.Text().ends_with("MIN:0; MAX:59")) << fps.Text();
  run.engine.RunFor(2);
  EXPECT_EQ(fps.Text(), "AVG:59; MIN:59; MAX:59");
}

}  // namespace
