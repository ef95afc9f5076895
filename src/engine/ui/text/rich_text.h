#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/color.h"

namespace eng::ui {

/// A character of a label with the colour its tags give it (none: the label's colour).
struct StyledChar {
  char32_t code;
  std::optional<Color> color;
};

/// Decodes UTF-8 into characters. With `rich`, the tags `<color=NAME>`, `<color=#rrggbb>`
/// (or `#rgb`, `#rrggbbaa`, with or without quotes) and `</color>` colour what they enclose
/// and are not shown; they nest. Anything else that looks like a tag, and every tag in plain
/// mode, is shown as written. Invalid UTF-8 shows as U+FFFD.
std::vector<StyledChar> ParseRichText(std::string_view text, bool rich);

}  // namespace eng::ui
