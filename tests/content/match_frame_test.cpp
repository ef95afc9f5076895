/*
 * Renders a full match scene into an off-screen window and judges the result by its pixels and
 * drawing costs. The fixture opens the display, attaches the renderer, loads a scene and then
 * fills it with camera, light, scenery and blocks. The test draws one frame, reads it back and
 * looks up chosen world points through the same camera.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/models/board/block_model.h"
#include "content/models/palette.h"
#include "content/scenery/board_frame.h"
#include "content/scenery/level_scenery.h"
#include "content/scenery/match_lighting.h"
#include "content/scenery/sea.h"
#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/resources/screen_capture.h"

namespace content_test {
namespace {

/// The whole board in its scenery, drawn off screen at the game's portrait size.
class MatchFrameTest : public ::testing::Test {
 protected:
  // Order counts here: the display is opened before the renderer is built on it, and the scene is
  // loaded before objects are created in it.
  MatchFrameTest() {
    display_ = &engine_.Add(std::make_unique<eng::Display>(eng::DisplayConfig{
        .width = 540, .height = 960, .resizable = false, .offscreen = true, .samples = 0, .vsync = false}));
    display_->Open();
    renderer_ = &engine_.Add(std::make_unique<eng::Renderer>(*display_));
    engine_.scenes().Register({"Main", "", [](eng::Scene&) {}});
    engine_.scenes().LoadNow("Main");
    camera_ = &content::BuildMatchCamera(engine_.CreateObject("Camera"));
    content::BuildSun(engine_.CreateObject("Sun"));
    content::ApplyMatchEnvironment(renderer_->environment);
    auto& world = engine_.CreateObject("World");
    content::BuildSea(world);
    content::BuildBoardFrame(world);
    content::BuildSidePlatforms(world);
    content::BuildLevelScenery(world, content::LevelTheme::PalmIslands);
    const auto& materials = content::GetBlockMaterials();
    const content::BoardLayout layout;
    for (int row = 0; row < layout.rows; ++row) {
      for (int column = 0; column < layout.columns; ++column) {
        auto& block = engine_.CreateObject("Block");
        // Blocks lie one unit apart, with column 0 at x = -8.5 and row 0 at z = -21.5.
        block.transform().SetPosition({static_cast<float>(column) - 8.5f, 0, static_cast<float>(row) - 21.5f});
        auto model = content::BuildBlock(block);
        model.plain->SetEnabled(false);
        // Rows 0 to 8 are the player's, 9 to 19 free and 20 upwards the rival's. The plain
        // renderer is off, so this material is the one seen.
        model.grass->material = row < 9 ? materials.player : row > 19 ? materials.rival : materials.free;
      }
    }
  }

  // The point must project inside the window, since its pixel is used directly as an index. Pixel
  // (270, 480) at width 540 starts at byte (480 * 540 + 270) * 4 = 1037880.
  eng::Color PixelAtWorld(const std::vector<std::uint8_t>& rgba, const eng::Vec3& world) const {
    const eng::Vec3 screen = camera_->WorldToScreenPoint(world);
    const auto x = static_cast<std::size_t>(screen.x);
    const auto y = static_cast<std::size_t>(screen.y);
    const std::uint8_t* p = rgba.data() + (y * static_cast<std::size_t>(display_->width()) + x) * 4;
    return eng::Color(p[0], p[1], p[2], 255) / 255.0f;
  }

  // The engine owns the display and renderer handed to Add; the pointers below only borrow, and
  // hold no longer than it does.
  eng::Engine engine_{eng::EngineConfig{}};
  eng::Display* display_ = nullptr;
  eng::Renderer* renderer_ = nullptr;
  eng::Camera* camera_ = nullptr;
};

TEST_F(MatchFrameTest, BoardDrawsCheaplyAndShowsThePalette) {
  engine_.RunFrames(2);
  renderer_->Draw();
  const auto rgba = eng::ScreenCapture::ReadPixels(0, 0, display_->width(), display_->height());
  const eng::RenderStats& stats = renderer_->stats();
  // The points sampled below reach column 9 and row 24, so there are at least 250 blocks. The
  // limit holds only while many share a draw call.
  EXPECT_LE(stats.drawCalls, 60);
  EXPECT_LE(stats.triangles, 200000);
  // A block's top in full sun shows close to its own colour: neither washed out nor murky.
  const eng::Color grass = PixelAtWorld(rgba, {0.2f, 0, -8.2f});
  const eng::Color player = PixelAtWorld(rgba, {0.2f, 0, -18.2f});
  const eng::Color rival = PixelAtWorld(rgba, {0.2f, 0, 2.2f});
  EXPECT_LT(glm::distance(eng::Vec3(grass), eng::Vec3(content::palette::kGrass)), 0.2f);
  EXPECT_LT(glm::distance(eng::Vec3(player), eng::Vec3(content::palette::kPlayer)), 0.2f);
  EXPECT_LT(glm::distance(eng::Vec3(rival), eng::Vec3(content::palette::kRival)), 0.2f);
  // The sea is turquoise beside the board and deeper blue toward the bottom of the window.
  const eng::Color beside = PixelAtWorld(rgba, {-12.5f, content::kSeaLevel, 0});
  EXPECT_GT(beside.b, beside.r + 0.3f);
  EXPECT_GT(beside.g, 0.6f);
  const std::uint8_t* corner = rgba.data() + 8 * 4;
  EXPECT_GT(corner[2], corner[1]);  // blue over green in the near corner
}

}  // namespace
}  // namespace content_test
