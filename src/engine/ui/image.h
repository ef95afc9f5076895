#pragma once

#include "engine/ui/draw/ui_mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/texture.h"

namespace eng::ui {

/// A rounded rectangle in its element's rectangle: a flat colour, or a sprite tinted by the
/// colour. Its edge is worked out per pixel at the size it is drawn, so corners stay smooth
/// at any window size. An outline is drawn inside the edge; a shadow is the same shape drawn
/// first, offset and optionally blurred. Fill shows part of the shape, for bars and timers.
class Image : public Graphic {
 public:
  struct Shadow {
    Color color{0, 0, 0, 0};  // transparent: none
    Vec2 offset{0, -6};       // canvas units
    float softness = 0;       // blur width in canvas units
  };

  Sprite sprite;
  /// Canvas units; at least half the shorter side makes a pill or a circle.
  float cornerRadius = 0;
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
  Shadow shadow;
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Start;

  float fillAmount() const { return fillAmount_; }
  /// Stored clamped to [0, 1].
  void SetFillAmount(float amount);

  void Populate(DrawContext& context, const ElementGeometry& geometry) override;

 private:
  float fillAmount_ = 1;
};

}  // namespace eng::ui
