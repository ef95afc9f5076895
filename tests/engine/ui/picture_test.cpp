/*
 * Pins down which way is up for textures, sprites and glyphs. The engine's textures count rows
 * from the bottom, while raw pixel lists and rasterised glyphs come top row first, so both have to
 * be turned over on the way in. The picture tests draw a two-colour texture and read a pixel near
 * its top and one near its bottom. The atlas tests look at stored texels directly, and the last
 * test renders a letter whose shape shows its orientation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/resources/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/label.h"
#include "engine/ui/ui_fixture.h"

namespace {

using eng::Vec2;

class Pictures : public testing::Test {
 protected:
  uitest::UiFixture ui{true};

  /// A 100 x 100 image with its bottom-left corner at `corner`.
  eng::ui::Image& Picture(Vec2 corner, std::shared_ptr<eng::Texture> texture) {
    auto& image = ui.Element("Picture", {0, 0}, corner, {100, 100}).AddComponent<eng::ui::Image>();
    image.sprite.texture = std::move(texture);
    return image;
  }
  /// Red over blue, made the engine's way: row 0 is the bottom one.
  static std::shared_ptr<eng::Texture> RedOverBlue() {
    auto texture = std::make_shared<eng::Texture>(1, 2, eng::TextureFormat::RGBA32, false);
    texture->SetPixel(0, 0, {0, 0, 1, 1});
    texture->SetPixel(0, 1, {1, 0, 0, 1});
    // Point filtering keeps the two texels from blending, so each half is one flat colour and can
    // be compared exactly.
    texture->SetFilterMode(eng::FilterMode::Point);
    return texture;
  }
};

TEST_F(Pictures, RowsListedTopFirstShowTheTopUp) {
  // The list gives red first, meaning the top row; RedOverBlue builds the same picture by setting
  // row 1 to red.
  Picture({100, 100}, eng::ui::Texture::FromRgba(1, 2, {255, 0, 0, 255, 0, 0, 255, 255}));
  ui.Render();
  EXPECT_EQ(ui.Pixel(150, 190), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(ui.Pixel(150, 110), (std::array<int, 4>{0, 0, 255, 255}));
}

TEST_F(Pictures, AnyTextureOfTheEngineIsASprite) {
  Picture({100, 100}, RedOverBlue());
  ui.Render();
  EXPECT_EQ(ui.Pixel(150, 190), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(ui.Pixel(150, 110), (std::array<int, 4>{0, 0, 255, 255}));
}

TEST_F(Pictures, SpriteCoordinatesStartAtTheBottomLeft) {
  // Half of the texture is stretched over the whole image. The pixel near this image's top is
  // therefore blue, though the full texture would show red there, and the second image is the
  // reverse.
  Picture({100, 100}, RedOverBlue()).sprite.uv = {{0, 0}, {1, 0.5f}};
  Picture({300, 100}, RedOverBlue()).sprite.uv = {{0, 0.5f}, {1, 1}};
  ui.Render();
  EXPECT_EQ(ui.Pixel(150, 190)[2], 255) << "the lower half only";
  EXPECT_EQ(ui.Pixel(350, 110)[0], 255) << "the upper half only";
}

TEST(GlyphAtlas, StoresGlyphsUpright) {
  eng::ui::GlyphAtlas atlas(16, 16);
  const std::uint8_t rows[] = {255, 0};  // top row first, as rasterisers give them
  auto uv = atlas.Add(1, 2, 1, rows);
  ASSERT_TRUE(uv);
  // Texture coordinates run from 0 to 1, so multiplying by the atlas's side of 16 gives texels.
  const int x = static_cast<int>(uv->min.x * 16);
  const int bottom = static_cast<int>(uv->min.y * 16);
  EXPECT_EQ(static_cast<int>(uv->max.y * 16), bottom + 2);
  // The last row handed in, 0, ends up lowest, and the first, 255, lies above it as alpha 1.
  EXPECT_EQ(atlas.texture()->GetPixel(x, bottom).a, 0);
  EXPECT_EQ(atlas.texture()->GetPixel(x, bottom + 1).a, 1);
}

TEST(GlyphAtlas, AFullAtlasSaysSoAndStartsOverWhenCleared) {
  eng::ui::GlyphAtlas atlas(16, 8);
  const std::vector<std::uint8_t> glyph(7 * 7, 255);
  EXPECT_TRUE(atlas.Add(7, 7, 7, glyph.data()));
  EXPECT_TRUE(atlas.Add(7, 7, 7, glyph.data()));
  // Having no room left does not yet count as full; the flag rises when an Add is refused. Each
  // glyph takes 7 + 1 texels across, so two use up the width of 16.
  EXPECT_FALSE(atlas.full());
  EXPECT_FALSE(atlas.Add(7, 7, 7, glyph.data())) << "two glyphs and their gaps fill 16 x 8";
  EXPECT_TRUE(atlas.full());
  atlas.Clear();
  EXPECT_FALSE(atlas.full());
  EXPECT_EQ(atlas.texture()->GetPixel(3, 3).a, 0) << "the old glyphs are gone";
  auto again = atlas.Add(7, 7, 7, glyph.data());
  ASSERT_TRUE(again);
  // After Clear, placement begins again at the atlas's corner.
  EXPECT_EQ(again->min, eng::Vec2(0, 0));
}

TEST_F(Pictures, GlyphsStandUpright) {
  auto& label = ui.Element("Text", {0, 0}, {100, 300}, {300, 300}).AddComponent<eng::ui::Label>();
  label.SetText("T");
  label.fontSize = 240;
  label.color = {1, 1, 1, 1};
  ui.Render();
  auto pixels = ui.Pixels(100, 300, 300, 300);
  // Counts the bright pixels of one row by their red channel; row 0 is the bottom of the block
  // read back.
  auto lit = [&](int row) {
    int count = 0;
    for (int x = 0; x < 300; ++x) count += pixels[static_cast<std::size_t>(row * 300 + x) * 4] > 128;
    return count;
  };
  int top = -1;
  int bottom = -1;
  for (int row = 0; row < 300; ++row) {
    if (lit(row) == 0) continue;
    if (bottom < 0) bottom = row;
    top = row;
  }
  // If nothing was drawn, both are still -1 and the test ends here, before rows are picked from
  // them.
  ASSERT_GT(top - bottom, 100);
  const int span = top - bottom;
  // Sampling a tenth of the height in from each end avoids the soft edge rows and compares the
  // wide bar with the narrow stem.
  EXPECT_GT(lit(top - span / 10), 2 * lit(bottom + span / 10)) << "the bar of the T is at its top";
}

}  // namespace
