#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/math.h"

namespace eng {

/// A colour as red, green, blue and alpha in [0, 1]; `.r .g .b .a` name its channels.
using Color = Vec4;

/// A colour from 0xRRGGBB, as the palette writes them.
Color Rgb(std::uint32_t hex, float alpha = 1.0f);
/// Parses "#RGB", "#RRGGBB", "#RGBA", "#RRGGBBAA" and the common colour names ("red", "white",
/// "clear"...); nothing when the text is not a colour.
std::optional<Color> ParseHtmlColor(std::string_view text);
/// The same colour with another alpha.
inline Color WithAlpha(const Color& color, float alpha) { return {color.r, color.g, color.b, alpha}; }

namespace colors {
inline const Color kWhite{1, 1, 1, 1};
inline const Color kBlack{0, 0, 0, 1};
inline const Color kClear{0, 0, 0, 0};
}  // namespace colors

}  // namespace eng
