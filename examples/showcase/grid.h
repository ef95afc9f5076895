#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace showcase {

/// Lays the active children of its object out in rows of `columns` cells, from the top left,
/// after every frame's handlers, so that cells added or reordered in a frame are drawn in
/// place. Each child's local position follows its placement too, for code that reads it.
class Grid : public eng::Component {
 public:
  void OnLateFrame() override;

  int columns = 1;
  eng::Vec2 cell{100, 100};
  eng::Vec2 spacing{0, 0};
  /// Lays the children out from the middle of the top edge instead of its left end.
  bool centred = false;
};

}  // namespace showcase
