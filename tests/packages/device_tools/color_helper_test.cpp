#include "packages/device_tools/fps/color_helper.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using eng::ui::Color;
using pkg::ColorHelper;

constexpr Color kFallback{0.1f, 0.2f, 0.3f, 0.4f};

void ExpectColor(const Color& actual, const Color& expected) {
  for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(actual[channel], expected[channel], 1e-6f) << channel;
}

TEST(ColorHelper, ReadsHexadecimalColourTexts) {
  struct Case {
    const char* text;
    Color expected;
  };
  const Case cases[] = {
      {"#80FF00FF", {128 / 255.0f, 1, 0, 1}},
      {"#FF8400FF", {1, 132 / 255.0f, 0, 1}},
      {"#00A0FF80", {0, 160 / 255.0f, 1, 128 / 255.0f}},
      {"0x00ff00", {0, 1, 0, 1}},
      {"$0000FF", {0, 0, 1, 1}},
      {"#FF", {1, 0, 0, 1}},         // missing colour pairs are 0, a missing alpha is 1
      {"#FF00FF007", {1, 0, 1, 0}},  // past the eighth digit nothing counts
      {"#F", {0, 0, 0, 1}},          // fewer than two digits: opaque black
      {"#", {0, 0, 0, 1}},
      {"#0#xFF", {1, 0, 0, 1}},  // the marks go kind by kind, so a "0x" can appear and go too
      {"", kFallback},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ExpectColor(ColorHelper::HexStrToColor(c.text, kFallback), c.expected);
  }
}

TEST(ColorHelper, APairThatIsNotHexadecimalIsAFormatError) {
  EXPECT_THROW(ColorHelper::HexStrToColor("#GG0000", kFallback), std::invalid_argument);
  EXPECT_THROW(ColorHelper::HexStrToColor("#FF-100", kFallback), std::invalid_argument);
}

TEST(ColorHelper, WrapsTextInAnOpaqueColourTag) {
  EXPECT_EQ(ColorHelper::ColorText("60.0", {128 / 255.0f, 1, 0, 0.2f}), "<color=#80FF00>60.0</color>");
  EXPECT_EQ(ColorHelper::ColorText("x", {2, -1, 0.5f, 1}), "<color=#FF0080>x</color>") << "channels are clamped";
}

}  // namespace
