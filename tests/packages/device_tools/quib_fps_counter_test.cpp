/*
 * Drives the frame rate readout with a hand-moved clock, so that each frame has an exact length.
 * The counter gathers frames and rewrites its label once a window of about a second has passed;
 * until then the old text stays. The four lines show the average, the worst frame, the best frame
 * and the spread, each as frames per second and milliseconds. Tests therefore run enough frames to
 * close a window before they read the text.
 */
#include "packages/device_tools/fps/quib_fps_counter.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "device_tools_fixture.h"

namespace devtools_test {
namespace {

using pkg::QuibFPSCounter;

/// A counter writing into a label, in an engine whose clock the test moves frame by frame.
class FpsCounter : public DeviceTest {
 protected:
  // The engine reads the clock through this object, and now already holds 50 because member
  // initialisers run before the constructor body. The label gets a known text, so a test can tell
  // whether the counter has written yet.
  FpsCounter() {
    Start({.clock = [this] { return now; }});
    auto& object = engine->CreateObject("Readout");
    label = &object.AddComponent<eng::ui::Label>();
    label->SetText("ready");
    counter = &object.AddComponent<QuibFPSCounter>();
    counter->dynamicInfoText = label;
  }

  // The clock moves before the frame runs, so that frame sees the full step as its length.
  void Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) {
      now += seconds;
      engine->Frame();
    }
  }

  std::string Line(int index) const {
    std::istringstream lines(label->text());
    std::string line;
    for (int i = 0; i <= index; ++i) std::getline(lines, line);
    return line;
  }

  double now = 50;
  eng::ui::Label* label = nullptr;
  QuibFPSCounter* counter = nullptr;
};

TEST_F(FpsCounter, ASteadySixtyFramesASecondInUnscaledTime) {
  engine->time().SetScale(0.25f);  // a slowed game does not slow the readout
  // 50 frames last 0.83 seconds, too short for a window; 20 more reach 1.17 and close it.
  Frames(50, 1.0 / 60);
  EXPECT_EQ(label->text(), "ready") << "nothing before a second has passed";
  Frames(20, 1.0 / 60);
  EXPECT_EQ(label->text(),
            "<color=#80FF00>60.0</color>; <color=#80FF00>16.7</color> \n"
            "<color=#FF8400>60.0</color>; <color=#FF8400>16.7</color> \n"
            "<color=#00A0FF>60.0</color>; <color=#00A0FF>16.7</color> \n"
            "<color=#DCEC00>0.0</color>; <color=#DCEC00>0.0</color>");
  EXPECT_NEAR(counter->FrameRate(), 60, 1e-3);
  EXPECT_NEAR(counter->FrameTime(), 1.0 / 60, 1e-6);

  // The label reads the tags as colours and shows only the numbers.
  const std::vector<eng::ui::StyledChar>& shown = label->chars();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front().code, U'6');
  ASSERT_TRUE(shown.front().color);
  EXPECT_NEAR(shown.front().color->r, 128 / 255.0f, 1e-3f);
  EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), [](const auto& c) { return c.code == U'<'; }));
}

TEST_F(FpsCounter, AHitchShowsAsTheWorstFrameAndTheSpread) {
  // The window closes during the last 40 frames, after roughly 55 frames in one second. Only "55."
  // is compared, as the decimal depends on which frame closes it. The spread is half the distance
  // between best and worst: (60 - 10) / 2 = 25 and (100 - 16.7) / 2 = 41.7.
  Frames(30, 1.0 / 60);
  Frames(1, 0.1);
  Frames(40, 1.0 / 60);
  EXPECT_EQ(Line(0).substr(0, 18), "<color=#80FF00>55.") << "the average takes the hitch in";
  EXPECT_EQ(Line(1), "<color=#FF8400>10.0</color>; <color=#FF8400>100.0</color> ");
  EXPECT_EQ(Line(2), "<color=#00A0FF>60.0</color>; <color=#00A0FF>16.7</color> ");
  EXPECT_EQ(Line(3), "<color=#DCEC00>25.0</color>; <color=#DCEC00>41.7</color>");
  EXPECT_NEAR(counter->FrameRateFluctuation(), (60 - 10) * 0.5, 1e-2);
  EXPECT_NEAR(counter->MINFrameRate(), 10, 1e-4);
}

TEST_F(FpsCounter, ALongFrameCountsAsLongAsItTook) {
  // Longer than the third of a second that game time takes from any one frame.
  Frames(3, 0.5);
  EXPECT_NEAR(counter->FrameTime(), 0.5, 1e-6);
  EXPECT_EQ(Line(0), "<color=#80FF00>2.0</color>; <color=#80FF00>500.0</color> ");
  EXPECT_EQ(Line(1), "<color=#FF8400>2.0</color>; <color=#FF8400>500.0</color> ");
}

// A length of 0 would divide by zero, so it is raised to 1e-9 seconds, a rate of 1e9. The
// tolerance is wide because neighbouring floats of that size are 64 apart.
TEST_F(FpsCounter, AZeroLengthFrameCountsAsANanosecond) {
  Frames(1, 0);
  Frames(70, 1.0 / 60);
  EXPECT_NEAR(counter->MAXFrameRate(), 1e9, 1e3);
  EXPECT_EQ(Line(2), "<color=#00A0FF>1000000000.0</color>; <color=#00A0FF>0.0</color> ");
}

TEST_F(FpsCounter, EnablingStartsAWindowWithTheColoursOfThen) {
  Frames(70, 1.0 / 60);
  const std::string first = label->text();
  counter->SetEnabled(false);
  Frames(100, 1.0 / 60);
  counter->_fpsFieldsColor = {1, 0, 0, 1};
  counter->SetEnabled(true);
  // Makes 0.9 seconds. The first run left about 0.15 seconds beyond its window; had enabling kept
  // them, the text would change here. Four more frames reach 1.1, and the average is a clean 20
  // with no faster frames mixed in.
  Frames(18, 1.0 / 20);
  EXPECT_EQ(label->text(), first) << "the window is not yet a second old";
  Frames(4, 1.0 / 20);
  EXPECT_EQ(Line(0), "<color=#FF0000>20.0</color>; <color=#FF0000>50.0</color> ");
}

// More than two seconds pass, yet the extremes keep their starting values: the minimum at the
// largest float and the maximum at the lowest, so that any first frame would replace both.
TEST_F(FpsCounter, WithoutALabelItMeasuresNothing) {
  counter->dynamicInfoText = nullptr;
  Frames(130, 1.0 / 60);
  EXPECT_EQ(counter->FrameRate(), 0);
  EXPECT_EQ(counter->MINFrameTime(), std::numeric_limits<float>::max());
  EXPECT_EQ(counter->MAXFrameTime(), -std::numeric_limits<float>::max());
  EXPECT_EQ(label->text(), "ready");
}

}  // namespace
}  // namespace devtools_test
