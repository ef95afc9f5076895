#include "engine/ui/immediate_gui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text/label.h"
#include "engine/ui/ui_fixture.h"

namespace {

using eng::ui::Rect;
using eng::ui::UiVertex;

constexpr float kGlyph = 2.0f;  // the shader's mode of a glyph quad

/// Draws one label a frame where and as the test says.
class Readout : public eng::ui::ImmediateGui {
 public:
  void OnGui(eng::ui::GuiPainter& gui) override { gui.Label(area, text, fontSize); }

  Rect area{{10, 20}, {110, 45}};
  std::string text = "AB";
  float fontSize = 20;
};

std::vector<UiVertex> Glyphs(const eng::ui::UiMesh& mesh) {
  std::vector<UiVertex> glyphs;
  for (const auto& vertex : mesh.vertices()) {
    if (vertex.mode == kGlyph) glyphs.push_back(vertex);
  }
  return glyphs;
}

TEST(ImmediateGui, DrawsOverTheCanvasesWhileEnabled) {
  uitest::UiFixture ui(false);
  ui.Element("Panel", {0.5f, 0.5f}, {0, 0}, {540, 960}).AddComponent<eng::ui::Image>();
  auto& readout = ui.engine->CreateObject("Readout").AddComponent<Readout>();
  ui.ui->BuildMesh();
  const auto& vertices = ui.ui->mesh().vertices();
  ASSERT_EQ(vertices.size(), 4u * 3) << "the panel, then A and B";
  EXPECT_NE(vertices.front().mode, kGlyph);
  EXPECT_EQ(Glyphs(ui.ui->mesh()).size(), 4u * 2);

  readout.SetEnabled(false);
  ui.ui->BuildMesh();
  EXPECT_TRUE(Glyphs(ui.ui->mesh()).empty());
  readout.SetEnabled(true);
  ui.ui->BuildMesh();
  EXPECT_EQ(Glyphs(ui.ui->mesh()).size(), 4u * 2);
}

// The rectangle counts from the window's top left, y down, and the text is the same as a label's
// of that size in the same place: left and top aligned, on one line, outlined.
TEST(ImmediateGui, ALabelIsTheLabelOfItsRectangleFromTheTopLeft) {
  uitest::UiFixture ui(false);
  auto& readout = ui.engine->CreateObject("Readout").AddComponent<Readout>();
  readout.text = "AVG:60; MIN:59; MAX:61";  // wider than its rectangle: it runs on
  ui.ui->BuildMesh();
  const std::vector<UiVertex> immediate = Glyphs(ui.ui->mesh());
  ASSERT_EQ(immediate.size(), 4u * 20);
  readout.SetEnabled(false);

  // 10 from the left and 20 from the top of a 960 high window, 100 x 25.
  auto& label = ui.Element("Label", {0, 1}, {10, -20}, {100, 25}).AddComponent<eng::ui::Label>();
  label.SetText(readout.text);
  label.fontSize = 20;
  label.align = eng::ui::HAlign::Left;
  label.valign = eng::ui::VAlign::Top;
  const eng::ui::GuiStyle style;
  label.outlineWidth = style.outlineWidth;
  label.outlineColor = style.outlineColor;
  ui.ui->BuildMesh();
  const std::vector<UiVertex> retained = Glyphs(ui.ui->mesh());
  ASSERT_EQ(retained.size(), immediate.size());
  for (std::size_t i = 0; i < retained.size(); ++i) {
    EXPECT_NEAR(immediate[i].position.x, retained[i].position.x, 1e-3f) << i;
    EXPECT_NEAR(immediate[i].position.y, retained[i].position.y, 1e-3f) << i;
    EXPECT_EQ(immediate[i].uv, retained[i].uv) << i;
    EXPECT_EQ(immediate[i].outline, retained[i].outline) << i;
  }
  float left = 1e9f, top = -1e9f;
  for (const auto& vertex : immediate) {
    left = std::min(left, vertex.position.x);
    top = std::max(top, vertex.position.y);
  }
  EXPECT_NEAR(left, 10, 6);  // a glyph's quad carries a few pixels of its field around the letter
  EXPECT_NEAR(top, 960 - 20, 6);
}

}  // namespace
