#include <gtest/gtest.h>

#include <algorithm>

#include "core/devtools/quib_fps.h"
#include "engine/ui/ui.h"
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

// Each time the interface draws, the readout's text is drawn at 20 pixels from 5 by 40 pixels
// from the window's top left.
TEST(QuibFps, DrawsItsTextAtTheTopLeft) {
  test::EngineRun run;
  auto& ui = run.engine.Add(std::make_unique<eng::Ui>());
  run.Open();
  run.engine.CreateObject("Fps").AddComponent<core::QuibFps>();
  run.engine.RunFor(3);
  ui.BuildMesh();

  std::vector<eng::ui::Rect> glyphs;
  const auto& vertices = ui.mesh().vertices();
  for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
    eng::ui::Rect quad{vertices[i].position, vertices[i].position};
    for (std::size_t c = i; c < i + 4; ++c) {
      quad.min = glm::min(quad.min, vertices[c].position);
      quad.max = glm::max(quad.max, vertices[c].position);
    }
    glyphs.push_back(quad);
  }
  // "AVG:59; MIN:59; MAX:59" without its two spaces, each glyph from the atlas at 20 pixels; a
  // glyph's quad carries a few pixels of its distance field around the letter.
  const std::u32string shown = U"AVG:59;MIN:59;MAX:59";
  ASSERT_EQ(glyphs.size(), shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto* image = ui.fonts().Image(eng::ui::Typeface::Text, shown[i], 20);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(vertices[i * 4].uv, image->uv.min) << i;
  }
  const float screenTop = ui.screenSize().y;
  EXPECT_NEAR(glyphs.front().min.x, 5, 6) << "from the rectangle's left edge";
  for (const auto& glyph : glyphs) {
    EXPECT_LE(glyph.max.y, screenTop - 40 + 6) << "below the rectangle's top";
    EXPECT_GE(glyph.min.y, screenTop - 65 - 6) << "above the rectangle's bottom";
  }
  EXPECT_GT(glyphs.back().max.x, glyphs.front().min.x + 150) << "one line at 20 pixels";
}

}  // namespace
