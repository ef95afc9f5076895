#pragma once

#include <string>
#include <string_view>

#include "engine/ui/color.h"

namespace pkg {

/// Colours written as hexadecimal texts, and text wrapped in a label's colour tags.
class ColorHelper {
 public:
  /// Reads "#RRGGBBAA" and its shorter forms: "#", "0x" and "$" are ignored wherever they
  /// stand, missing colour pairs read 0 and a missing alpha 1, fewer than two digits give
  /// opaque black and digits past the eighth are ignored. An empty text gives `fallback`;
  /// a pair that is not hexadecimal throws `std::invalid_argument`.
  static eng::ui::Color HexStrToColor(std::string_view text, const eng::ui::Color& fallback);
  /// "<color=#RRGGBB>" + text + "</color>"; the colour's alpha is dropped.
  static std::string ColorText(std::string_view text, const eng::ui::Color& color);
};

}  // namespace pkg
