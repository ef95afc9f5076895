#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace eng::ui {

/// Text in its element's rectangle, drawn from the shared distance-field atlas so it is crisp
/// at any window size. With `richText` (the default) colour tags colour what they enclose and
/// are not shown; names and other text typed by players should turn it off, so that their
/// tags show as written. The text can wrap, shrink to fit its rectangle, carry an outline
/// (drawn outside the letters) and a shadow. Not a raycast target unless asked.
class Label : public Graphic {
 public:
  struct Shadow {
    Color color{0, 0, 0, 0};  // transparent: none
    Vec2 offset{0, -3};       // canvas units
  };

  Label();

  Typeface typeface = Typeface::Text;
  float fontSize = 24;  // canvas units
  HAlign align = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = false;
  bool shrinkToFit = false;
  float minFontSize = 10;
  bool richText = true;
  float lineSpacing = 1;
  float outlineWidth = 0;  // canvas units
  Color outlineColor{0, 0, 0, 1};
  Shadow shadow;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  /// The layout in the current rectangle, in the element's units; null without fonts.
  const TextLayout* layout() { return LayOut(rect()); }
  /// The characters as parsed from the text.
  const std::vector<StyledChar>& chars();
  /// The width the text takes on one line at `fontSize`.
  float preferredWidth();

  void Populate(DrawContext& context, const ElementGeometry& geometry) override;

 private:
  struct LayoutKey {
    std::string text;
    bool rich = true;
    TextSettings settings;
    bool shrink = false;
    float minSize = 0;
    Vec2 min{0, 0};
    Vec2 max{0, 0};
  };
  bool LaidOutFor(const Rect& area) const;
  Rect rect() const;
  const TextLayout* LayOut(const Rect& area);
  TextSettings settings() const;
  FontLibrary* fonts() const;
  void AddGlyphs(DrawContext& context, const ElementGeometry& geometry, Vec2 offset, bool asShadow);

  std::string text_;
  std::string parsedText_;
  bool parsedRich_ = true;
  bool parsed_ = false;
  std::vector<StyledChar> chars_;
  LayoutKey key_;
  bool laidOut_ = false;
  TextLayout layout_;
};

}  // namespace eng::ui
