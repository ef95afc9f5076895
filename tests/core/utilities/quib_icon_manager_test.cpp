/*
 * Checks where icons come from (plain colours, HTML colour texts, resource paths) and how textures
 * are rotated and resized. Colour icons are shared for as long as someone holds them, while a path
 * keeps the first answer it was given, even a placeholder. Rotation and resizing return new
 * textures. One test needs real drawing and builds its own engine with an offscreen display and a
 * renderer; the others that need an engine use the fixture.
 */
#include "core/utilities/quib_icon_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/utilities/quib_sprites_util.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/resources/render_target.h"
#include "support/engine_run.h"

namespace {

using core::QuibIconManager;
using Mode = QuibIconManager::ImageFilterMode;

// Rounding to eight bits shifts a channel by at most half a step, about 0.002. The default
// tolerance allows that but not a whole step of about 0.004.
void ExpectColor(const eng::Color& actual, const eng::Color& expected, float tolerance = 0.003f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

/// A texture whose pixel (x, y) reads red x / 10, green y / 10.
std::shared_ptr<eng::Texture> Gradient(int width, int height) {
  auto texture = std::make_shared<eng::Texture>(width, height);
  for (int y = 0; y < height; ++y) {
    // Neighbouring pixels differ by 0.1, so a result tells where it was sampled: red 0.25 means x
    // = 2.5. Sizes above 11 would push a channel past 1.
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, {x / 10.0f, y / 10.0f, 0, 1});
  }
  return texture;
}

class IconManager : public ::testing::Test {
 protected:
  IconManager() { run.Open(); }
  test::EngineRun run;
};

TEST_F(IconManager, SameColourAndSizeShareOneTextureUntilItIsGone) {
  auto first = QuibIconManager::GetIcon({0.2f, 0.4f, 0.6f, 1}, 3, 2);
  auto second = QuibIconManager::GetIcon({0.2f, 0.4f, 0.6f, 1}, 3, 2);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->width(), 3);
  EXPECT_EQ(first->height(), 2);
  ExpectColor(first->GetPixel(2, 1), {0.2f, 0.4f, 0.6f, 1});

  // Watches the texture without keeping it alive. That it expires shows that the cache holds no
  // owning reference.
  std::weak_ptr<eng::Texture> old = first;
  first.reset();
  second.reset();
  EXPECT_TRUE(old.expired());
  // The cache may still have an entry for this key whose texture is gone; it must lead to a new
  // texture, not to null.
  auto rebuilt = QuibIconManager::GetIcon({0.2f, 0.4f, 0.6f, 1}, 3, 2);
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(rebuilt, QuibIconManager::GetIcon({0.2f, 0.4f, 0.6f, 1}, 3, 2));
}

TEST_F(IconManager, ColoursAndSizesThatOnceSharedAKeyGetTheirOwnTextures) {
  struct Case {
    eng::Color colorA;
    int widthA, heightA;
    eng::Color colorB;
    int widthB, heightB;
  };
  // Each pair summed to the same number under a key of weighted channels and sizes.
  const std::vector<Case> cases = {
      {{0.1f, 0, 0, 1}, 1, 1, {0, 1, 0, 1}, 1, 1},
      {{0, 0, 0.1f, 1}, 1, 1, {0, 0, 0, 1}, 1, 101},
      {{1, 0, 0, 1}, 1, 11, {1, 0, 0, 1}, 2, 1},
  };
  for (const auto& c : cases) {
    // Both icons are held at once, so the first cannot be freed before the second is asked for,
    // and a key clash would return the same pointer twice.
    auto a = QuibIconManager::GetIcon(c.colorA, c.widthA, c.heightA);
    auto b = QuibIconManager::GetIcon(c.colorB, c.widthB, c.heightB);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->width(), c.widthA);
    EXPECT_EQ(a->height(), c.heightA);
    EXPECT_EQ(b->width(), c.widthB);
    EXPECT_EQ(b->height(), c.heightB);
    ExpectColor(a->GetPixel(0, 0), c.colorA);
    ExpectColor(b->GetPixel(0, 0), c.colorB);
  }
}

TEST_F(IconManager, HtmlColourTextsParseOrFallBack) {
  struct Case {
    const char* text;
    std::optional<eng::Color> fallback;
    eng::Color expected;
  };
  // In the short form each digit is doubled, so "#0f08" reads as 00 ff 00 88 and its alpha is
  // 0x88. Hex digits without the leading # are not accepted. A text that does not parse gives the
  // fallback, or opaque black when there is none.
  const std::vector<Case> cases = {
      {"#FF0000", {}, {1, 0, 0, 1}},
      {"#0f08", {}, {0, 1, 0, 0x88 / 255.0f}},
      {"white", {}, {1, 1, 1, 1}},
      {"not a colour", {}, {0, 0, 0, 1}},
      {"#12", {}, {0, 0, 0, 1}},
      {"#GG0000", eng::Color{0, 0, 1, 1}, {0, 0, 1, 1}},
      {"FF0000", eng::Color{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}},
      {"", eng::Color{1, 1, 0, 1}, {1, 1, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ExpectColor(QuibIconManager::GetColorFromHtml(c.text, c.fallback), c.expected);
    // The icon made from a text has to agree with the parsed colour, including the fallback, and
    // is a single pixel.
    auto icon = QuibIconManager::GetIconFromHtmlColorString(c.text, c.fallback);
    EXPECT_EQ(icon->width(), 1);
    EXPECT_EQ(icon->height(), 1);
    ExpectColor(icon->GetPixel(0, 0), c.expected);
  }
}

TEST_F(IconManager, ResourcePathsAreLookedUpOnceWithAPlaceholderForMissingOnes) {
  auto stored = eng::Texture::Solid({0, 1, 0, 1}, 4, 4);
  run.engine.resources().Add("Icons/Star", stored);
  EXPECT_EQ(QuibIconManager::GetIconAtPath("Icons/Star"), stored);

  auto missing = QuibIconManager::GetIconAtPath("Icons/Nothing");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->width(), 1);
  EXPECT_EQ(missing->height(), 1);
  // The miss is remembered as well: adding the resource afterwards does not change the answer, so
  // resources have to be registered before their first lookup.
  run.engine.resources().Add("Icons/Nothing", stored);
  EXPECT_EQ(QuibIconManager::GetIconAtPath("Icons/Nothing"), missing);
}

TEST_F(IconManager, RotationTurnsAboutTheCentreAndLeavesTheSource) {
  auto source = Gradient(4, 2);
  // Even a zero angle returns a separate texture, so changing the result cannot alter the source.
  auto same = QuibIconManager::Rotate(*source, 0);
  ASSERT_NE(same, source);
  EXPECT_EQ(same->GetPixels(), source->GetPixels());

  // Half a turn about the centre (2, 1): along the middle row, x reads 4 - x when inside.
  auto turned = QuibIconManager::Rotate(*source, 180);
  // Pixel 1 reads column 3 and pixel 2 reads itself. Pixel 0 would read column 4, one past the
  // last, and becomes transparent.
  ExpectColor(turned->GetPixel(1, 1), source->GetPixel(3, 1), 0.01f);
  ExpectColor(turned->GetPixel(2, 1), source->GetPixel(2, 1), 0.01f);
  ExpectColor(turned->GetPixel(0, 1), eng::colors::kClear);
  ExpectColor(source->GetPixel(0, 0), {0, 0, 0, 1});
}

TEST_F(IconManager, ResizeTextureRoundsTheSizeHalfToEvenAndSamplesAsAsked) {
  auto source = Gradient(5, 3);
  struct Case {
    Mode mode;
    eng::Color bottomLeft;
    eng::Color topRight;
  };
  // Target (1, 1) samples the source at (2.5, 1.5).
  const std::vector<Case> cases = {
      {Mode::Nearest, {0, 0, 0, 1}, {0.2f, 0.2f, 0, 1}},
      {Mode::Biliner, {0, 0, 0, 1}, {0.25f, 0.15f, 0, 1}},
      // (0, 0) averages columns 0 and 1 of row 0; (1, 1) columns 1 to 3 of rows 0 to 2.
      {Mode::Average, {0.05f, 0, 0, 1}, {0.2f, 0.1f, 0, 1}},
  };
  // Nearest also rounds halves to even, so (2.5, 1.5) picks pixel (2, 2), while the bilinear mode
  // blends to exactly that point: red 0.25, green 0.15.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    auto small = QuibIconManager::ResizeTexture(*source, c.mode, 0.5f);
    // Halving 5 by 3 gives 2.5 and 1.5. Both round to the even number 2; rounding halves up would
    // make the width 3.
    EXPECT_EQ(small->width(), 2);
    EXPECT_EQ(small->height(), 2);
    EXPECT_EQ(small->format(), eng::TextureFormat::RGBA32);
    EXPECT_FALSE(small->mipmaps());
    ExpectColor(small->GetPixel(0, 0), c.bottomLeft, 0.01f);
    ExpectColor(small->GetPixel(1, 1), c.topRight, 0.01f);
  }
  EXPECT_EQ(source->width(), 5);
}

TEST_F(IconManager, AnUnknownFilterModeLeavesTransparentPixels) {
  // The source is opaque white, so a pixel copied from it could not be mistaken for a transparent
  // one.
  auto source = eng::Texture::Solid({1, 1, 1, 1}, 2, 2);
  auto result = QuibIconManager::ResizeTexture(*source, static_cast<Mode>(7), 1);
  ExpectColor(result->GetPixel(1, 1), eng::colors::kClear);
}

TEST(IconManagerOnGpu, ResizeScalesWithPointSamplingOnTheGpu) {
  eng::Engine engine({});
  // The renderer is built on this display, so the display is added and opened first.
  auto& display = engine.Add(std::make_unique<eng::Display>(
      eng::DisplayConfig{.width = 64, .height = 64, .resizable = false, .offscreen = true, .vsync = false}));
  display.Open();
  engine.Add(std::make_unique<eng::Renderer>(display));
  auto source = std::make_shared<eng::Texture>(2, 2);
  source->SetPixel(0, 0, {1, 0, 0, 1});
  source->SetPixel(1, 0, {0, 1, 0, 1});
  source->SetPixel(0, 1, {0, 0, 1, 1});
  source->SetPixel(1, 1, {1, 1, 1, 1});
  source->Apply();
  // Each source pixel covers a block of 4 by 2. The checks at x = 3 and x = 4 lie on either side
  // of a seam, where smoothing would mix red and green.
  auto big = QuibIconManager::Resize(*source, 8, 4);
  // The call changes the source in this one respect: its filter mode is left on point sampling.
  EXPECT_EQ(source->filterMode(), eng::FilterMode::Point);
  ASSERT_EQ(big->width(), 8);
  ASSERT_EQ(big->height(), 4);
  ExpectColor(big->GetPixel(0, 0), {1, 0, 0, 1});
  ExpectColor(big->GetPixel(3, 1), {1, 0, 0, 1});
  ExpectColor(big->GetPixel(4, 1), {0, 1, 0, 1});
  ExpectColor(big->GetPixel(0, 2), {0, 0, 1, 1});
  ExpectColor(big->GetPixel(7, 3), {1, 1, 1, 1});
  // No render target may stay active after the call, or later drawing would go into it instead of
  // the screen.
  EXPECT_EQ(eng::RenderTarget::Active(), nullptr);
}

TEST(SpritesUtil, ASpriteWithColourTintsWhiteByDefault) {
  core::QuibSpritesUtil::SpriteWithColor entry;
  // A default entry refers to no sprite, and white as a factor leaves a sprite's own colours
  // unchanged.
  EXPECT_FALSE(entry.sprite);
  EXPECT_EQ(entry.color, eng::Color(1, 1, 1, 1));
}

}  // namespace
