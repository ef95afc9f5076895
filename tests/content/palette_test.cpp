/*
 * Pins the palette to fixed hex values and checks that each side maps to its own colour, so an
 * accidental change of shade fails here.
 */
#include "content/models/palette.h"

#include <gtest/gtest.h>

namespace {

void ExpectHex(const eng::Color& color, std::uint32_t hex) {
  const eng::Color expected = eng::Rgb(hex);
  // Alpha is compared too, and the hex value printed on failure tells which colour differs.
  for (int channel = 0; channel < 4; ++channel) EXPECT_FLOAT_EQ(color[channel], expected[channel]) << std::hex << hex;
}

TEST(Palette, MatchesTheGamesColours) {
  using namespace content::palette;
  ExpectHex(kPlayer, 0x2f8cff);
  ExpectHex(kRival, 0xff5470);
  ExpectHex(kGrass, 0x86d955);
  ExpectHex(kSand, 0xf6dfa4);
  ExpectHex(kSeaShallow, 0x58dbe6);
  ExpectHex(kSeaDeep, 0x149fd0);
  ExpectHex(kInk, 0x1d2552);
  ExpectHex(kGold, 0xffc93c);
  EXPECT_EQ(content::SideColor(content::Side::Player), kPlayer);
  EXPECT_EQ(content::SideColor(content::Side::Rival), kRival);
}

}  // namespace
