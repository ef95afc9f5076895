/*
 * Walks a canvas depth first, carrying each object's resolved geometry and combined group state
 * down to its children, so nothing is worked out again from the root.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {
namespace {

void Visit(const Transform& at, const ElementGeometry& parentGeometry, const GroupState& parentGroups,
           const std::function<void(const WalkStep&)>& visit) {
  const SceneObject& object = at.object();
  // Returning here drops the whole branch, active children included.
  if (!object.activeSelf() || object.destroying()) return;
  const auto* rect = object.GetComponent<RectTransform>();
  ElementGeometry geometry = rect ? rect->Resolve(parentGeometry) : parentGeometry;
  GroupState groups = Combine(parentGroups, object.GetComponent<CanvasGroup>());
  // The step refers to locals of this call, so a visitor must copy geometry or groups it wants to
  // keep.
  visit({at.object(), geometry, groups});
  for (const Transform* child : at.children()) Visit(*child, geometry, groups, visit);
}

}  // namespace

void WalkCanvas(const Canvas& canvas, const std::function<void(const WalkStep&)>& visit) {
  const SceneObject& object = canvas.object();
  if (!object.activeInHierarchy()) return;
  ElementGeometry geometry = canvas.geometry();
  // Starting from the default state leaves out groups on objects above the canvas.
  GroupState groups = Combine({}, object.GetComponent<CanvasGroup>());
  visit({canvas.object(), geometry, groups});
  for (const Transform* child : object.transform().children()) Visit(*child, geometry, groups, visit);
}

}  // namespace eng::ui
