#include "packages/device_tools/fps/color_helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace pkg {
namespace {

void EraseAll(std::string& text, std::string_view what) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

/// The marks are taken out one kind after another, "#" first, so "0#x" loses its "0x" too.
std::string WithoutPrefixes(std::string_view text) {
  std::string digits(text);
  for (std::string_view mark : {"#", "0x", "$"}) EraseAll(digits, mark);
  return digits;
}

float Channel(std::string_view pair) {
  unsigned value = 0;
  auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
  if (error != std::errc() || end != pair.data() + pair.size()) {
    throw std::invalid_argument(fmt::format("not a hexadecimal colour byte: \"{}\"", pair));
  }
  return static_cast<float>(value) / 255.0f;
}

int Byte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

eng::ui::Color ColorHelper::HexStrToColor(std::string_view text, const eng::ui::Color& fallback) {
  if (text.empty()) return fallback;
  const std::string digits = WithoutPrefixes(text);
  eng::ui::Color color{0, 0, 0, 1};
  const std::size_t pairs = std::min<std::size_t>(digits.size() / 2, 4);
  for (std::size_t i = 0; i < pairs; ++i)
    color[static_cast<int>(i)] = Channel(std::string_view(digits).substr(i * 2, 2));
  return color;
}

std::string ColorHelper::ColorText(std::string_view text, const eng::ui::Color& color) {
  return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", Byte(color.r), Byte(color.g), Byte(color.b), text);
}

}  // namespace pkg
