#include "game/ux/quib_toggle.h"

#include "engine/scene/scene_object.h"

namespace game {

void QuibToggle::Init(bool state) {
  if (!imageToggle) return;
  _rect = imageToggle->object().GetComponent<eng::ui::RectTransform>();
  State(state);
}

void QuibToggle::State(bool value) {
  _state = value;
  handleUpdateState.Raise(value);
  // A listener may have changed the state; the drawing follows what it is now.
  const float x = _state ? 25.0f : -25.0f;
  if (imageToggle) imageToggle->color = _state ? colorDisable : colorEnable;
  _position.x = x;
  if (_rect) _rect->anchoredPosition = eng::Vec2(x, _position.y);
}

void QuibToggle::OnClick() {
  if (_rect) State(!State());
}

}  // namespace game
