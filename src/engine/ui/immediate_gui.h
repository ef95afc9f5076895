#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace eng::ui {

/// How an immediate-mode label looks: light letters with a dark outline, so that they read
/// over any scene, set from the top left of their rectangle on one line.
struct GuiStyle {
  Typeface typeface = Typeface::Text;
  Color color{1, 1, 1, 1};
  Color outlineColor{0, 0, 0, 0.85f};
  float outlineWidth = 2;  // pixels
  HAlign align = HAlign::Left;
  VAlign valign = VAlign::Top;
};

/// What an immediate-mode handler draws with: each call adds to this frame's interface, over
/// every canvas, and nothing is kept for the next frame. Rectangles are window pixels from
/// the top left, y down.
class GuiPainter {
 public:
  GuiPainter(DrawContext& context, Vec2 screenSize) : context_(context), screenSize_(screenSize) {}

  /// Text in `area` at `fontSize` pixels, colour tags read; text wider than the area runs on
  /// past its right edge rather than wrapping.
  void Label(const Rect& area, std::string_view text, float fontSize, const GuiStyle& style = {});

 private:
  DrawContext& context_;
  Vec2 screenSize_;
};

/// A component that draws in immediate mode: while it is enabled and active, the interface calls
/// its `OnGui` each time it draws, after the canvases, in the order such components were enabled.
class ImmediateGui : public Component {
 public:
  virtual void OnGui(GuiPainter& gui) = 0;

  // A subclass that handles these too calls them.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng::ui
