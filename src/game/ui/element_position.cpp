/*
 * Lets callers read, set and ease a position without knowing whether the element has a
 * `RectTransform`; for one that has, z is dropped.
 */
#include "game/ui/element_position.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace game {

eng::Vec3 ElementPosition(const eng::Component& element) {
  const auto* rect = element.GetComponent<eng::ui::RectTransform>();
  return rect ? eng::Vec3(rect->anchoredPosition, 0) : element.transform().localPosition();
}

void SetElementPosition(eng::Component& element, const eng::Vec3& position) {
  if (auto* rect = element.GetComponent<eng::ui::RectTransform>()) {
    rect->anchoredPosition = {position.x, position.y};
  } else {
    element.transform().SetLocalPosition(position);
  }
}

void EaseElementToward(eng::Component& element, const eng::Vec3& target) {
  // A smoothed frame of 0.02 s covers 4% of the remaining way; the clamp stops frames over half a
  // second from overshooting.
  const float step = std::clamp(2 * eng::engine().time().smoothDelta(), 0.0f, 1.0f);
  const eng::Vec3 from = ElementPosition(element);
  SetElementPosition(element, from + (target - from) * step);
}

}  // namespace game
