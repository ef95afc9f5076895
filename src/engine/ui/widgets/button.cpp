/*
 * Raises `clicked` and eases the element's scale between rest and pressed, moving press_ a step
 * each frame.
 */
#include "engine/ui/widgets/button.h"

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

void Button::OnPointerClick(const PointerData&) {
  if (IsInteractable()) clicked.Raise();
}

void Button::OnFrame() {
  Selectable::OnFrame();
  // No duration means the whole way in one frame.
  float step = pressSeconds > 0 ? engine().time().unscaledDelta() / pressSeconds : 1.0f;
  press_ = MoveTowards(press_, pressed() ? 1.0f : 0.0f, step);
  ApplyPress();
}

void Button::OnDisable() {
  Selectable::OnDisable();
  press_ = 0;
  ApplyPress();
}

// press_ runs from 0 to 1; halfway, eased is 0.75 and a pressedScale of 0.94 gives 0.955.
void Button::ApplyPress() {
  // An ease-out makes the press feel immediate and the release springy.
  float eased = 1 - (1 - press_) * (1 - press_);
  if (auto* rect = GetComponent<RectTransform>()) rect->effectScale = Lerp(1.0f, pressedScale, eased);
}

}  // namespace eng::ui
