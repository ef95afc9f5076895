/*
 * Parses a text, lays it out and draws it, keeping the parsed characters and the layout until one
 * of the inputs compared has changed. Populate goes through LayOut, which takes the characters
 * from chars(), and then adds glyphs from the cached layout, shadow first so that it lies under
 * the text. The indices in that layout point into the cached characters, so both must come from
 * the same text and rich flag.
 */
#include "engine/ui/text/label.h"

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/glyph_run.h"
#include "engine/ui/ui.h"

namespace eng::ui {

// Colours, outline and shadow are left out because they are applied when drawing; a new field that
// moves glyphs must be compared here and stored in key_.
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

// Leaves the cached layout alone. An empty area will do, because without wrapping the extent's
// width does not depend on it. A '\n' still breaks, so several lines give the widest.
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
  GlyphPass pass;
  pass.typeface = typeface;
  pass.offset = offset;
  pass.outlineWidth = outlineWidth;
  if (asShadow) {
    pass.fill = [this](const StyledChar&) { return shadow.color; };
    pass.outlineColor = shadow.color;
  } else {
    pass.fill = [this](const StyledChar& styled) {
      // A tag replaces the colour, but its alpha is scaled by the label's: 0.5 under a label at
      // 0.5 gives 0.25 before tinting.
      return tinted(styled.color ? Color(Vec3(*styled.color), styled.color->a * color.a) : color);
    };
    pass.outlineColor = tinted(outlineColor);
  }
  AddGlyphRun(context, layout_, chars(), geometry.toScreen, pass);
}

}  // namespace eng::ui
