/*
 * Turns text into a colour: a leading '#' selects hex digits, anything else is lowercased and
 * compared with a small table of names. Text that fits neither gives nullopt, never a default
 * colour.
 */
#include "engine/ui/color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace eng::ui {
namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

constexpr std::array kNamed = {
    NamedColor{"black", 0x000000},  NamedColor{"blue", 0x0000ff}, NamedColor{"green", 0x00ff00},
    NamedColor{"grey", 0x808080},   NamedColor{"gray", 0x808080}, NamedColor{"orange", 0xffa500},
    NamedColor{"purple", 0xa020f0}, NamedColor{"red", 0xff0000},  NamedColor{"white", 0xffffff},
    NamedColor{"yellow", 0xffff00},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // `tolower` takes only unsigned char values or EOF, so a negative char must be cast first.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<Color> ParseHex(std::string_view digits) {
  const bool shortForm = digits.size() == 3 || digits.size() == 4;
  if (!shortForm && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  // Alpha starts at 1 so that the three- and six-digit forms, which never write it, come out
  // opaque.
  std::array<float, 4> channels{0, 0, 0, 1};
  const std::size_t width = shortForm ? 1 : 2;
  for (std::size_t i = 0; i * width < digits.size(); ++i) {
    int value = 0;
    for (std::size_t k = 0; k < width; ++k) {
      int digit = HexDigit(digits[i * width + k]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    // Multiplying by 17 repeats the digit: 8 becomes 136 (0x88) and f becomes 255, so "#f80"
    // equals "#ff8800".
    if (shortForm) value *= 17;
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() == '#') return ParseHex(text.substr(1));
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& named : kNamed) {
    if (named.name == lower) return Rgb(named.rgb);
  }
  return std::nullopt;
}

}  // namespace eng::ui
