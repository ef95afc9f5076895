#pragma once

#include <functional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/geometry.h"

namespace eng {
class SceneObject;
}

namespace eng::ui {

class Canvas;

/// An active object of a canvas as the walk meets it.
struct WalkStep {
  SceneObject& object;
  const ElementGeometry& geometry;
  const GroupState& groups;
};

/// Visits the canvas's object and every active object below it in drawing order (parents
/// first, then children in sibling order), with their geometry and canvas-group state.
void WalkCanvas(const Canvas& canvas, const std::function<void(const WalkStep&)>& visit);

}  // namespace eng::ui
