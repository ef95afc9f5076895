/*
 * Checks how a canvas scales to its window and where elements land on screen, with numbers worked
 * out for a 540 x 960 reference. The parameterized cases set a match mode and read back the scale
 * and the canvas size. The layout tests build elements and compare their screen rectangles, in
 * window pixels with y growing upward. Their numbers rest on the fixture's Element giving an
 * element a pivot equal to its anchor.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"

namespace {

using eng::Vec2;
using eng::ui::Canvas;
using eng::ui::Rect;
using eng::ui::RectTransform;
using eng::ui::ScreenMatch;

void ExpectRect(const Rect& rect, Vec2 min, Vec2 max) {
  EXPECT_NEAR(rect.min.x, min.x, 1e-3f);
  EXPECT_NEAR(rect.min.y, min.y, 1e-3f);
  EXPECT_NEAR(rect.max.x, max.x, 1e-3f);
  EXPECT_NEAR(rect.max.y, max.y, 1e-3f);
}

struct ScaleCase {
  Vec2 screen;
  ScreenMatch match;
  float matchWidthOrHeight;
  float scale;
  Vec2 canvasSize;
};

class CanvasScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, FitsTheWindowFromTheReference) {
  const ScaleCase& c = GetParam();
  uitest::UiFixture ui(false, static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
  ui.canvas->screenMatch = c.match;
  ui.canvas->matchWidthOrHeight = c.matchWidthOrHeight;
  // Expand takes the smaller ratio: 1280 x 720 gives min(1280/540, 720/960) = 0.75, and dividing
  // the window by it gives 1706.67 x 960. Matching at 0 takes the width's ratio, 2.370, and at 1
  // the height's.
  EXPECT_NEAR(ui.canvas->scaleFactor(), c.scale, 1e-3f);
  EXPECT_NEAR(ui.canvas->size().x, c.canvasSize.x, 0.05f);
  EXPECT_NEAR(ui.canvas->size().y, c.canvasSize.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasScale,
    testing::Values(ScaleCase{{540, 960}, ScreenMatch::Expand, 0, 1, {540, 960}},
                    ScaleCase{{1080, 1920}, ScreenMatch::Expand, 0, 2, {540, 960}},
                    // Wider than the reference: the height rules and more shows at the sides.
                    ScaleCase{{1280, 720}, ScreenMatch::Expand, 0, 0.75f, {1706.67f, 960}},
                    // Taller: the width rules and more shows above and below.
                    ScaleCase{{540, 1200}, ScreenMatch::Expand, 0, 1, {540, 1200}},
                    ScaleCase{{1280, 720}, ScreenMatch::MatchWidthOrHeight, 0, 2.370f, {540, 303.75f}},
                    ScaleCase{{1280, 720}, ScreenMatch::MatchWidthOrHeight, 1, 0.75f, {1706.67f, 960}}));

TEST(CanvasLayout, ReferenceAreaStaysInViewOfAWideWindow) {
  uitest::UiFixture ui(false, 1280, 720);
  // At scale 0.75 the board is 405 x 720 pixels, so it reaches 202.5 either side of x = 640, and
  // the 40-unit corner shrinks to 30.
  auto& board = ui.Element("Board", {0.5f, 0.5f}, {0, 0}, {540, 960});
  auto& corner = ui.Element("Top right", &board.transform(), {1, 1}, {0, 0}, {40, 40});
  Rect screen = board.GetComponent<RectTransform>()->screenRect();
  ExpectRect(screen, {640 - 202.5f, 0}, {640 + 202.5f, 720});
  ExpectRect(corner.GetComponent<RectTransform>()->screenRect(), {842.5f - 30, 720 - 30}, {842.5f, 720});
}

TEST(CanvasLayout, AnchorsPivotsAndStretch) {
  uitest::UiFixture ui(false);
  // The default window has scale 1: its centre (270, 480) raised by 100 is the panel's pivot, with
  // 200 and 150 each way.
  auto& panel = ui.Element("Panel", {0.5f, 0.5f}, {0, 100}, {400, 300});
  auto* panelRect = panel.GetComponent<RectTransform>();
  ExpectRect(panelRect->screenRect(), {70, 430}, {470, 730});
  ExpectRect(panelRect->rect(), {-200, -150}, {200, 150});

  // Stretched with insets: follows the parent's rectangle.
  auto& inner = eng::ui::CreateElement("Inner", &panel.transform());
  inner.GetComponent<RectTransform>()->Stretch(20);
  ExpectRect(inner.GetComponent<RectTransform>()->screenRect(), {90, 450}, {450, 710});

  // Anchored to the bottom left, pivot at its own top right.
  auto& badge = eng::ui::CreateElement("Badge", &panel.transform());
  auto* badgeRect = badge.GetComponent<RectTransform>();
  // The parent's corner (70, 430) plus (50, 60) puts the badge's top right at (120, 490); its size
  // extends left and down from there.
  badgeRect->anchorMin = badgeRect->anchorMax = {0, 0};
  badgeRect->pivot = {1, 1};
  badgeRect->anchoredPosition = {50, 60};
  badgeRect->sizeDelta = {30, 20};
  ExpectRect(badgeRect->screenRect(), {90, 470}, {120, 490});

  // A horizontal band: stretched across, fixed height at the top.
  auto& band = eng::ui::CreateElement("Band", &panel.transform());
  auto* bandRect = band.GetComponent<RectTransform>();
  bandRect->SetAnchors({0, 1}, {1, 1});
  bandRect->pivot = {0.5f, 1};
  // Across stretched anchors the size is added to the parent's: 400 - 40 = 360 wide. Where the
  // anchors coincide it is the size itself, 50.
  bandRect->sizeDelta = {-40, 50};
  ExpectRect(bandRect->screenRect(), {90, 680}, {450, 730});

  // The Transform's scale works about the pivot, and children follow it.
  panel.transform().SetLocalScale({0.5f, 0.5f, 1});
  ExpectRect(panelRect->screenRect(), {170, 505}, {370, 655});
  ExpectRect(inner.GetComponent<RectTransform>()->screenRect(), {180, 515}, {360, 645});
  // Undoes the scale about the pivot: (370 - 270) / 0.5 = 200.
  EXPECT_NEAR(panelRect->ScreenToLocal({370, 655}).x, 200, 1e-3f);
}

TEST(CanvasLayout, ScalesChildrenWithTheWindow) {
  uitest::UiFixture ui(false, 1080, 1920);
  // At scale 2 the button is 400 x 160 pixels, standing 200 above the window's bottom.
  auto& button = ui.Element("Button", {0.5f, 0}, {0, 100}, {200, 80});
  ExpectRect(button.GetComponent<RectTransform>()->screenRect(), {340, 200}, {740, 360});
}

}  // namespace
