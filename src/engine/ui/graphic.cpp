/*
 * Tests a hit in the element's own units, with its edges included.
 */
#include "engine/ui/graphic.h"

namespace eng::ui {

bool Graphic::Hits(const ElementGeometry& geometry, Vec2 screen) const {
  return geometry.rect.Contains(geometry.toScreen.Inverse(screen));
}

}  // namespace eng::ui
