#pragma once

#include <vector>

#include "engine/ui/geometry.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/text/rich_text.h"

namespace eng::ui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextSettings {
  Typeface typeface = Typeface::Text;
  float fontSize = 24;
  HAlign align = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = false;
  /// Line distance as a multiple of the font's own.
  float lineSpacing = 1;
};

/// A character placed on its line: the pen on the baseline, in the units of the area.
struct PlacedChar {
  std::size_t index;  // into the characters laid out
  Vec2 pen;
};

/// Characters placed in an area.
struct TextLayout {
  std::vector<PlacedChar> chars;
  float fontSize = 0;
  int lineCount = 0;
  /// The widest line and the height of all lines.
  Vec2 extent{0, 0};
  /// Where the pen stands after the last character, on its baseline: where a caret goes.
  Vec2 end{0, 0};
  bool fits = true;
};

/// Places characters in `area` (y up): lines break at '\n' and, with wrapping, at the last
/// space that keeps a line inside the width, or inside a word too long for any line. Spaces
/// that end a line do not count for its alignment.
TextLayout LayOutText(FontLibrary& fonts, const std::vector<StyledChar>& chars, const TextSettings& settings,
                      const Rect& area);

/// The same, at the largest size from `minFontSize` to `settings.fontSize` that fits.
TextLayout LayOutTextToFit(FontLibrary& fonts, const std::vector<StyledChar>& chars, const TextSettings& settings,
                           const Rect& area, float minFontSize);

}  // namespace eng::ui
