#pragma once

#include "engine/scene/component.h"

namespace eng {
class Transform;
}

namespace eng::ui {

/// Fades and locks a whole branch of the interface. Alphas of nested groups multiply; a group
/// that is not interactable makes every widget below it ignore the pointer, and one that does
/// not block raycasts lets the pointer pass through its branch to whatever lies beneath.
/// `ignoreParentGroups` makes the groups above this one count for nothing.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

/// What the groups from `transform` up to its root allow.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState GroupStateOf(const Transform& transform);
/// The state below `parent` after passing an object that may carry a group.
GroupState Combine(const GroupState& parent, const CanvasGroup* group);

}  // namespace eng::ui
