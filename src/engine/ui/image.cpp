/*
 * Turns an image's settings into shape quads in window pixels, adding the shadow first so that the
 * shape lies over it. Lengths in canvas units are scaled to pixels on the way.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace eng::ui {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::Populate(DrawContext& context, const ElementGeometry& geometry) {
  if (fillMethod != FillMethod::None && fillAmount_ <= 0) return;
  const Placement& place = geometry.toScreen;
  // The smaller scale serves both axes, so corners stay round: at a scale of (2, 3) a radius of 10
  // becomes 20 pixels.
  float unit = std::min(place.scale.x, place.scale.y);  // pixels per unit, for lengths
  ShapeQuad shape;
  shape.pixels = geometry.screenRect();
  shape.radius = cornerRadius * unit;
  shape.fill = fillMethod;
  shape.fillOrigin = fillOrigin;
  shape.fillAmount = fillAmount_;
  if (shadow.color.a > 0) {
    // Copied before the outline and sprite are set, so the shadow takes neither.
    ShapeQuad shade = shape;
    Vec2 offset = shadow.offset * place.scale;
    shade.pixels = {shape.pixels.min + offset, shape.pixels.max + offset};
    shade.color = shadow.color * Color(1, 1, 1, context.alpha);
    shade.softness = shadow.softness * unit;
    context.mesh.AddShape(shade);
  }
  shape.color = tinted(color) * Color(1, 1, 1, context.alpha);
  shape.outlineWidth = outlineWidth * unit;
  shape.outlineColor = tinted(outlineColor) * Color(1, 1, 1, context.alpha);
  shape.texture = sprite.texture;
  shape.uv = sprite.uv;
  context.mesh.AddShape(shape);
}

}  // namespace eng::ui
