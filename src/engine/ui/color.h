#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/math.h"

namespace eng::ui {

/// Straight (not premultiplied) RGBA, each channel from 0 to 1.
using Color = Vec4;

/// A colour written as 0xRRGGBB, as palettes are usually given.
constexpr Color Rgb(std::uint32_t rgb, float alpha = 1.0f) {
  return Color(static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
               static_cast<float>(rgb & 0xff) / 255.0f, alpha);
}

/// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour name (black, blue, green, grey,
/// orange, purple, red, white, yellow; case-insensitive). Nothing for anything else.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace eng::ui
