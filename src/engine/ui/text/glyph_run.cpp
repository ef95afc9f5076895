/*
 * Turns each placed character that has an atlas image into one textured quad, scaled from layout
 * units to window pixels.
 */
#include "engine/ui/text/glyph_run.h"

#include <algorithm>

#include "engine/ui/draw/ui_mesh.h"
#include "engine/ui/text/font_library.h"

namespace eng::ui {

void AddGlyphRun(DrawContext& context, const TextLayout& layout, const std::vector<StyledChar>& chars,
                 const Placement& place, const GlyphPass& pass) {
  const float unit = std::min(place.scale.x, place.scale.y);
  // The layout's own size, which shrinking may have made smaller than the label's.
  const float size = layout.fontSize;
  const float pixelsPerEm = size * unit;
  const Color fade(1, 1, 1, context.alpha);
  for (const PlacedChar& placed : layout.chars) {
    const StyledChar& styled = chars[placed.index];
    const GlyphImage* image = context.fonts->Image(pass.typeface, styled.code, pixelsPerEm);
    if (!image) continue;
    // A field of 0.125 em at 48 pixels per em spans 6 pixels, so the outline below stops at 5; the
    // inner max keeps clamp's bounds in order when the field is under a pixel.
    const float fieldPixels = image->fieldEms * pixelsPerEm;
    const Vec2 pen = placed.pen + pass.offset;
    GlyphQuad quad;
    quad.pixels = place.Apply(Rect{pen + image->bounds.min * size, pen + image->bounds.max * size});
    quad.uv = image->uv;
    quad.color = pass.fill(styled) * fade;
    quad.outlineColor = pass.outlineColor * fade;
    quad.pixelsPerFieldUnit = fieldPixels;
    // The field reaches only so far; an outline past it would show the quad's edge.
    quad.outlineWidth = std::clamp(pass.outlineWidth * unit, 0.0f, std::max(fieldPixels - 1.0f, 0.0f));
    context.mesh.AddGlyph(quad, context.fonts->atlasTexture());
  }
}

}  // namespace eng::ui
