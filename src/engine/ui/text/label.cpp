#include "engine/ui/text/label.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/draw/ui_mesh.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace eng::ui {

bool Label::LaidOutFor(const Rect& area) const {
  const TextSettings& last = key_.settings;
  return laidOut_ && key_.text == text_ && key_.rich == richText && last.typeface == typeface &&
         last.fontSize == fontSize && last.align == align && last.valign == valign && last.wrap == wrap &&
         last.lineSpacing == lineSpacing && key_.shrink == shrinkToFit && key_.minSize == minFontSize &&
         key_.min == area.min && key_.max == area.max;
}

Label::Label() { raycastTarget = false; }

FontLibrary* Label::fonts() const {
  Ui* ui = engine().Find<Ui>();
  return ui ? &ui->fonts() : nullptr;
}

Rect Label::rect() const { return GeometryOf(transform()).rect; }

TextSettings Label::settings() const { return {typeface, fontSize, align, valign, wrap, lineSpacing}; }

const std::vector<StyledChar>& Label::chars() {
  if (!parsed_ || parsedText_ != text_ || parsedRich_ != richText) {
    chars_ = ParseRichText(text_, richText);
    parsedText_ = text_;
    parsedRich_ = richText;
    parsed_ = true;
  }
  return chars_;
}

const TextLayout* Label::LayOut(const Rect& area) {
  FontLibrary* library = fonts();
  if (!library) return nullptr;
  if (LaidOutFor(area)) return &layout_;
  key_ = {text_, richText, settings(), shrinkToFit, minFontSize, area.min, area.max};
  layout_ = shrinkToFit ? LayOutTextToFit(*library, chars(), key_.settings, area, minFontSize)
                        : LayOutText(*library, chars(), key_.settings, area);
  laidOut_ = true;
  return &layout_;
}

float Label::preferredWidth() {
  FontLibrary* library = fonts();
  if (!library) return 0;
  TextSettings single = settings();
  single.wrap = false;
  return LayOutText(*library, chars(), single, Rect{}).extent.x;
}

void Label::Populate(DrawContext& context, const ElementGeometry& geometry) {
  if (!context.fonts || text_.empty() || !LayOut(geometry.rect)) return;
  if (shadow.color.a > 0) AddGlyphs(context, geometry, shadow.offset, true);
  AddGlyphs(context, geometry, {0, 0}, false);
}

void Label::AddGlyphs(DrawContext& context, const ElementGeometry& geometry, Vec2 offset, bool asShadow) {
  const Placement& place = geometry.toScreen;
  const float unit = std::min(place.scale.x, place.scale.y);
  const float size = layout_.fontSize;
  const float pixelsPerEm = size * unit;
  const auto& characters = chars();
  const Color outline = asShadow ? shadow.color : tinted(outlineColor);
  for (const PlacedChar& placed : layout_.chars) {
    const StyledChar& styled = characters[placed.index];
    const GlyphImage* image = context.fonts->Image(typeface, styled.code, pixelsPerEm);
    if (!image) continue;
    Color fill = shadow.color;
    if (!asShadow) fill = tinted(styled.color ? Color(Vec3(*styled.color), styled.color->a * color.a) : color);
    float fieldPixels = image->fieldEms * pixelsPerEm;
    GlyphQuad quad;
    quad.pixels = place.Apply(
        Rect{placed.pen + offset + image->bounds.min * size, placed.pen + offset + image->bounds.max * size});
    quad.uv = image->uv;
    quad.color = fill * Color(1, 1, 1, context.alpha);
    quad.outlineColor = outline * Color(1, 1, 1, context.alpha);
    quad.pixelsPerFieldUnit = fieldPixels;
    // The field reaches only so far; an outline past it would show the quad's edge.
    quad.outlineWidth = std::clamp(outlineWidth * unit, 0.0f, std::max(fieldPixels - 1.0f, 0.0f));
    context.mesh.AddGlyph(quad, context.fonts->atlasTexture());
  }
}

}  // namespace eng::ui
