/*
 * Checks pixel storage, PNG coding and colour parsing on the CPU, without a window. The tables
 * pair an input with the value expected back, so a new format or colour form needs only another
 * row. Comparisons allow for 8-bit rounding where a value may not survive exactly.
 */
#include "engine/render/resources/texture.h"

#include <gtest/gtest.h>

#include "engine/render/color.h"

namespace {

// CPU-side texture work needs no GL context.
TEST(Texture, PixelsRowsFromTheBottomInEachFormat) {
  struct Case {
    eng::TextureFormat format;
    eng::Color written;
    // Differs from what was written where the format drops channels: RGB24 loses alpha and reads
    // 1, Alpha8 keeps only alpha and reads white.
    eng::Color read;
  };
  const Case cases[] = {
      {eng::TextureFormat::RGBA32, {1, 0.5f, 0, 0.25f}, {1, 0.5f, 0, 0.25f}},
      {eng::TextureFormat::RGB24, {1, 0.5f, 0, 0.25f}, {1, 0.5f, 0, 1}},
      {eng::TextureFormat::Alpha8, {0.2f, 0.2f, 0.2f, 0.6f}, {1, 1, 1, 0.6f}},
  };
  for (const Case& c : cases) {
    eng::Texture texture(3, 2, c.format);
    texture.SetPixel(2, 1, c.written);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(texture.GetPixel(2, 1)[i], c.read[i], 1.0f / 255);
    EXPECT_EQ(texture.GetPixels().size(), 6u);
    // Pixel (2, 1) of a 3 by 2 image is at index 1 * 3 + 2 = 5.
    EXPECT_NEAR(texture.GetPixels()[5].a, c.read.a, 1.0f / 255) << "the last pixel is top right";
    texture.SetPixel(9, 9, eng::colors::kWhite);  // ignored
    // Position (9, 9) reads as (2, 1). Equality here, with the checks above, also shows that the
    // white write before it didn't land on that edge pixel.
    EXPECT_EQ(texture.GetPixel(9, 9), texture.GetPixel(2, 1)) << "reads clamp to the edge";
  }
  EXPECT_THROW(eng::Texture(0, 4), std::invalid_argument);
}

TEST(Texture, PngRoundTripKeepsRowOrder) {
  eng::Texture texture(2, 2, eng::TextureFormat::RGBA32, false);
  texture.SetPixel(0, 0, {1, 0, 0, 1});
  // The two marked pixels differ in both row and column, so a flipped image would fail the checks
  // below.
  texture.SetPixel(1, 1, {0, 0, 1, 0.5f});
  auto copy = eng::Texture::FromBytes(texture.EncodePng());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetPixel(0, 0), eng::Color(1, 0, 0, 1));
  EXPECT_NEAR(copy->GetPixel(1, 1).a, 0.5f, 1.0f / 255);
  std::vector<std::uint8_t> junk{1, 2, 3};
  // Bytes that are no image give an empty result, not an exception.
  EXPECT_FALSE(eng::Texture::FromBytes(junk));
}

TEST(Color, ParsesHtmlForms) {
  struct Case {
    const char* text;
    std::optional<eng::Color> color;
  };
  // Short forms double each digit: #0f08 becomes 00 ff 00 88, so alpha is 136 / 255. Names match
  // in any case, while five digits, letters beyond F and empty text are refused.
  const Case cases[] = {
      {"#FF0000", eng::Color(1, 0, 0, 1)},
      {"#f00", eng::Color(1, 0, 0, 1)},
      {"#00FF0080", eng::Color(0, 1, 0, 128 / 255.0f)},
      {"#0f08", eng::Color(0, 1, 0, 136 / 255.0f)},
      {"white", eng::Color(1, 1, 1, 1)},
      {"Red", eng::Color(1, 0, 0, 1)},
      {"clear", eng::Color(0, 0, 0, 0)},
      {"#12345", std::nullopt},
      {"#GG0000", std::nullopt},
      {"notacolour", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    auto parsed = eng::ParseHtmlColor(c.text);
    // Stops the test on a mismatch, so the expected colour is dereferenced below only when it
    // exists.
    ASSERT_EQ(parsed.has_value(), c.color.has_value()) << c.text;
    if (parsed) {
      for (int i = 0; i < 4; ++i) EXPECT_NEAR((*parsed)[i], (*c.color)[i], 1e-3f) << c.text;
    }
  }
  EXPECT_EQ(eng::Rgb(0x2f8cff), eng::Color(0x2f / 255.0f, 0x8c / 255.0f, 1, 1));
}

}  // namespace
