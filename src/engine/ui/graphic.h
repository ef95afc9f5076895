#pragma once

#include "engine/scene/component.h"
#include "engine/ui/color.h"
#include "engine/ui/geometry.h"

namespace eng::ui {

class FontLibrary;
class UiMesh;

/// What a graphic needs to add its quads for a frame.
struct DrawContext {
  UiMesh& mesh;
  FontLibrary* fonts;  // null when there is no interface subsystem
  float alpha = 1;     // from the canvas groups above
};

/// Something an interface element shows: an image or a label. It draws in its object's
/// rectangle, and when `raycastTarget` is set the pointer can hit it there.
class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  virtual void Populate(DrawContext& context, const ElementGeometry& geometry) = 0;
  /// Whether a window position falls on this graphic; its rectangle by default.
  virtual bool Hits(const ElementGeometry& geometry, Vec2 screen) const;

  /// A colour multiplier that widgets set to show their state (pressed, disabled) without
  /// touching `color`, which belongs to content.
  void SetTint(const Color& tint) { tint_ = tint; }
  const Color& tint() const { return tint_; }
  /// The colour drawn: `color` times the tint.
  Color tinted(const Color& base) const { return base * tint_; }

 private:
  Color tint_{1, 1, 1, 1};
};

}  // namespace eng::ui
