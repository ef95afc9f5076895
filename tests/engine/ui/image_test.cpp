/*
 * Renders images and reads pixels back to check rounded corners, outline, shadow, group alpha,
 * partial fills and batching. Elements are anchored at the bottom left of a window at scale 1, so
 * positions and sizes are also pixel coordinates, with y growing upward. Uncovered pixels read 0,
 * which the checks for cut-off parts rely on.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text/label.h"
#include "engine/ui/ui_fixture.h"

namespace {

using eng::ui::Color;
using eng::ui::FillMethod;
using eng::ui::Image;

class ImageDrawing : public testing::Test {
 protected:
  uitest::UiFixture ui{true};

  Image& Add(eng::Vec2 position, eng::Vec2 size, Color color, float radius = 0) {
    auto& object = ui.Element("Image", {0, 0}, position, size);
    auto& image = object.AddComponent<Image>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
  }
};

TEST_F(ImageDrawing, RoundedEdgesAreSmooth) {
  Add({100, 100}, {200, 100}, {1, 1, 1, 1}, 30);
  ui.Render();
  EXPECT_EQ(ui.Pixel(200, 150)[0], 255);  // inside
  // The corner's circle is centred at (130, 130) with radius 30; this pixel is about 40 away, so
  // it is outside.
  EXPECT_EQ(ui.Pixel(101, 101)[0], 0);    // cut off by the corner
  // Along the diagonal through the corner's centre the edge passes partly covered pixels.
  int partial = 0;
  // The edge crosses the diagonal near 130 - 30/√2 = 108.8, within the 30 steps. The bounds of 10
  // and 245 keep nearly black or white pixels from counting as partial.
  for (int step = 0; step < 30; ++step) {
    int value = ui.Pixel(100 + step, 100 + step)[0];
    partial += value > 10 && value < 245;
  }
  EXPECT_GE(partial, 1);
  // A straight edge is crisp: full inside, nothing outside.
  EXPECT_EQ(ui.Pixel(200, 100)[0], 255);
  EXPECT_EQ(ui.Pixel(200, 99)[0], 0);
}

TEST_F(ImageDrawing, OutlineShadowAndGroupAlpha) {
  auto& image = Add({100, 300}, {200, 100}, {1, 0, 0, 1}, 20);
  image.outlineWidth = 6;
  image.outlineColor = {0, 0, 1, 1};
  image.shadow = {{0, 1, 0, 1}, {0, -10}, 0};
  ui.Render();
  EXPECT_EQ(ui.Pixel(200, 350), (std::array<int, 4>{255, 0, 0, 255}));  // fill
  EXPECT_EQ(ui.Pixel(200, 397)[2], 255);                                // outline, inside the edge
  // The image starts at y = 300 and its shadow at 290, so this row shows shadow alone.
  EXPECT_EQ(ui.Pixel(200, 295)[1], 255);                                // shadow below

  // The shadow has no red, so half of the fill's 255 is what the red channel shows.
  image.object().AddComponent<eng::ui::CanvasGroup>().alpha = 0.5f;
  ui.Render();
  EXPECT_NEAR(ui.Pixel(200, 350)[0], 128, 2);
}

TEST_F(ImageDrawing, FillShowsPartOfTheShape) {
  auto& bar = Add({100, 500}, {200, 40}, {1, 1, 1, 1}, 20);
  bar.fillMethod = FillMethod::Horizontal;
  bar.SetFillAmount(0.25f);
  auto& dial = Add({100, 600}, {100, 100}, {1, 1, 1, 1}, 50);
  dial.fillMethod = FillMethod::Radial;
  dial.SetFillAmount(0.25f);
  ui.Render();
  // A quarter of 200 pixels ends the bar at x = 150, between the two samples.
  EXPECT_EQ(ui.Pixel(140, 520)[0], 255);
  EXPECT_EQ(ui.Pixel(160, 520)[0], 0);
  // The three samples lie about 35 pixels from the dial's centre (150, 650), inside its radius of
  // 50, so the dark ones are cut by the fill and not by the rounding.
  EXPECT_EQ(ui.Pixel(175, 675)[0], 255);  // the quarter from the top, clockwise
  EXPECT_EQ(ui.Pixel(125, 675)[0], 0);
  EXPECT_EQ(ui.Pixel(175, 625)[0], 0);

  // Amounts above 1 are clamped.
  bar.SetFillAmount(2);
  EXPECT_EQ(bar.fillAmount(), 1);
}

TEST_F(ImageDrawing, BatchesQuadsThatShareATexture) {
  for (int i = 0; i < 5; ++i) Add({10.0f + 60 * i, 10}, {50, 50}, {1, 1, 1, 1}, 10);
  auto& text = ui.Element("Text", {0, 0}, {10, 100}, {300, 50}).AddComponent<eng::ui::Label>();
  text.SetText("Batch");
  ui.Render();
  EXPECT_EQ(ui.ui->drawCalls(), 1);  // shapes sample nothing, so they join the glyphs' call

  auto picture = eng::ui::Texture::FromRgba(1, 1, {255, 0, 255, 255});
  Add({10, 200}, {50, 50}, {1, 1, 1, 1}).sprite.texture = picture;
  Add({70, 200}, {50, 50}, {1, 1, 1, 1});
  ui.Render();
  // The plain image added after the textured one joins its call, so there are two calls and not
  // three.
  EXPECT_EQ(ui.ui->drawCalls(), 2);
  EXPECT_EQ(ui.Pixel(35, 225), (std::array<int, 4>{255, 0, 255, 255}));
}

}  // namespace
