#pragma once

#include <functional>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace eng::ui {

/// One pass over a laid-out text's glyphs: the text itself, or its shadow.
struct GlyphPass {
  Typeface typeface = Typeface::Text;
  /// Moves every glyph, in the layout's units.
  Vec2 offset{0, 0};
  /// The fill of a character, given the character with its tag colour.
  std::function<Color(const StyledChar&)> fill;
  Color outlineColor{0, 0, 0, 0};
  float outlineWidth = 0;  // in the layout's units
};

/// Adds the glyphs of `layout`, whose indices point into `chars`, to the frame's mesh, mapping
/// the layout's units to window pixels by `place`.
void AddGlyphRun(DrawContext& context, const TextLayout& layout, const std::vector<StyledChar>& chars,
                 const Placement& place, const GlyphPass& pass);

}  // namespace eng::ui
