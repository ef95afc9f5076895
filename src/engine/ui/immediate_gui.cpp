/*
 * Draws text for immediate-mode handlers and registers their components with the interface while
 * they are enabled. A label goes from tagged text to styled characters, then to a layout in window
 * pixels, then to a glyph run added to the draw context.
 */
#include "engine/ui/immediate_gui.h"

#include "engine/engine.h"
#include "engine/ui/text/glyph_run.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/ui.h"

namespace eng::ui {

// In a window 600 pixels high, an area from y 10 to 30 becomes 570 to 590.
void GuiPainter::Label(const Rect& area, std::string_view text, float fontSize, const GuiStyle& style) {
  if (!context_.fonts || text.empty()) return;
  // From the top left, y down, to the interface's window pixels, y up.
  const Rect pixels{{area.min.x, screenSize_.y - area.max.y}, {area.max.x, screenSize_.y - area.min.y}};
  const auto chars = ParseRichText(text, true);
  const TextSettings settings{style.typeface, fontSize, style.align, style.valign, false, 1};
  const TextLayout layout = LayOutText(*context_.fonts, chars, settings, pixels);
  GlyphPass pass;
  pass.typeface = style.typeface;
  pass.fill = [&style](const StyledChar& styled) { return styled.color ? *styled.color : style.color; };
  pass.outlineColor = style.outlineColor;
  pass.outlineWidth = style.outlineWidth;
  // The layout is already in window pixels, so the placement is the identity.
  AddGlyphRun(context_, layout, chars, Placement{}, pass);
}

void ImmediateGui::OnEnable() {
  if (Ui* ui = engine().Find<Ui>()) ui->AddGui(*this);
}

void ImmediateGui::OnDisable() {
  if (Ui* ui = engine().Find<Ui>()) ui->RemoveGui(*this);
}

}  // namespace eng::ui
