#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/math.h"

namespace eng {

/// A colour as red, green, blue and alpha in [0, 1], straight (not premultiplied); `.r .g .b .a`
/// name its channels.
using Color = Vec4;

/// A colour from 0xRRGGBB, as the palette writes them.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1.0f) {
  return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
          static_cast<float>(hex & 0xff) / 255.0f, alpha};
}
/// Parses "#RGB", "#RRGGBB", "#RGBA", "#RRGGBBAA" and, in any case, the colour names black, blue,
/// brown, clear, cyan, darkblue, fuchsia (magenta), green, grey (gray), lightblue, lime, maroon,
/// orange, purple, red, silver, white and yellow; nothing when the text is not a colour.
std::optional<Color> ParseHtmlColor(std::string_view text);
/// The same colour with another alpha.
inline Color WithAlpha(const Color& color, float alpha) { return {color.r, color.g, color.b, alpha}; }
/// A channel as a byte, clamped to [0, 1] and rounded.
std::uint8_t ChannelToByte(float channel);
inline float ChannelFromByte(std::uint8_t byte) { return static_cast<float>(byte) / 255.0f; }

namespace colors {
inline const Color kWhite{1, 1, 1, 1};
inline const Color kBlack{0, 0, 0, 1};
inline const Color kClear{0, 0, 0, 0};
}  // namespace colors

}  // namespace eng
