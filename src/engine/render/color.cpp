/*
 * Converts colour text to float channels, and a float channel to a byte. Text that starts with '#'
 * is read as hex digits, one or two per channel; other text is lowercased and looked up in the
 * name table. Input that fits neither gives an empty optional instead of a default colour.
 */
#include "engine/render/color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace eng {
namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

constexpr std::array<NamedColor, 17> kNames{{
    {"black", 0x000000},
    {"blue", 0x0000ff},
    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0},
    {"fuchsia", 0xff00ff},
    {"green", 0x008000},
    {"grey", 0x808080},
    {"lightblue", 0xadd8e6},
    {"lime", 0x00ff00},
    {"maroon", 0x800000},
    {"orange", 0xffa500},
    {"purple", 0x800080},
    {"red", 0xff0000},
    {"silver", 0xc0c0c0},
    {"white", 0xffffff},
    {"yellow", 0xffff00},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast to unsigned char matters because tolower is undefined for negative values, which a
  // plain char can hold.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::uint8_t ChannelToByte(float channel) {
  // Clamping first keeps the result within a byte; rounding sends 0.5 (127.5) to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "gray") lower = "grey";
    if (lower == "magenta") lower = "fuchsia";
    // Handled apart from the table, whose entries hold no alpha and come out opaque.
    if (lower == "clear") return colors::kClear;
    for (const auto& named : kNames) {
      if (named.name == lower) return Rgb(named.rgb);
    }
    return std::nullopt;
  }
  std::string_view digits = text.substr(1);
  // This check also keeps the digit indexing below within the text.
  if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  const bool shortForm = digits.size() <= 4;
  const std::size_t channels = shortForm ? digits.size() : digits.size() / 2;
  // Alpha starts at 1 and stays so for the 3- and 6-digit forms, which set three channels.
  Color color{0, 0, 0, 1};
  for (std::size_t i = 0; i < channels; ++i) {
    int value = 0;
    if (shortForm) {
      int d = HexDigit(digits[i]);
      if (d < 0) return std::nullopt;
      // Repeats the digit, as d * 16 + d: "#f80" gives 255, 136 and 0, the same as "#ff8800".
      value = d * 17;
    } else {
      int high = HexDigit(digits[2 * i]);
      int low = HexDigit(digits[2 * i + 1]);
      if (high < 0 || low < 0) return std::nullopt;
      value = high * 16 + low;
    }
    color[static_cast<int>(i)] = static_cast<float>(value) / 255.0f;
  }
  return color;
}

}  // namespace eng
