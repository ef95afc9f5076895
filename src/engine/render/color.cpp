#include "engine/render/color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace eng {

Color Rgb(std::uint32_t hex, float alpha) {
  return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
          static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};

const std::array<NamedColor, 17> kNames{{
    {"red", {1, 0, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 0.627f, 1}},
    {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
    {"purple", {0.502f, 0, 0.502f, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"silver", {0.753f, 0.753f, 0.753f, 1}},
    {"grey", {0.502f, 0.502f, 0.502f, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"maroon", {0.502f, 0, 0, 1}},
    {"green", {0, 0.502f, 0, 1}},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "gray") lower = "grey";
    if (lower == "magenta") lower = "fuchsia";
    if (lower == "clear") return colors::kClear;
    for (const auto& named : kNames) {
      if (named.name == lower) return named.color;
    }
    return std::nullopt;
  }
  std::string_view digits = text.substr(1);
  if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  const bool shortForm = digits.size() <= 4;
  const std::size_t channels = shortForm ? digits.size() : digits.size() / 2;
  Color color{0, 0, 0, 1};
  for (std::size_t i = 0; i < channels; ++i) {
    int value = 0;
    if (shortForm) {
      int d = HexDigit(digits[i]);
      if (d < 0) return std::nullopt;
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
