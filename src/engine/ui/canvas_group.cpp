/*
 * Gathers the groups on an object's chain of parents and folds them from the root down into one
 * state, one `Combine` for each level.
 */
#include "engine/ui/canvas_group.h"

#include <vector>

#include "engine/scene/scene_object.h"

namespace eng::ui {

GroupState Combine(const GroupState& parent, const CanvasGroup* group) {
  if (!group || !group->enabled()) return parent;
  // Under a parent alpha of 0.5, a group of 0.8 yields 0.4, or 0.8 if it ignores parents.
  GroupState above = group->ignoreParentGroups ? GroupState{} : parent;
  return {above.alpha * group->alpha, above.interactable && group->interactable,
          above.blocksRaycasts && group->blocksRaycasts};
}

GroupState GroupStateOf(const Transform& transform) {
  std::vector<const Transform*> chain;
  for (const Transform* at = &transform; at; at = at->parent()) chain.push_back(at);
  GroupState state;
  for (std::size_t i = chain.size(); i-- > 0;) state = Combine(state, chain[i]->object().GetComponent<CanvasGroup>());
  return state;
}

}  // namespace eng::ui
