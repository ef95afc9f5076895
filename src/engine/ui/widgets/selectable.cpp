/*
 * Pointer presses set a flag, and a step each frame checks it against interactability and turns
 * the result into a tint.
 */
#include "engine/ui/widgets/selectable.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace eng::ui {

bool Selectable::IsInteractable() const { return interactable && GroupStateOf(transform()).interactable; }

Graphic* Selectable::target() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  return targetGraphic.Get();
}

void Selectable::OnPointerDown(const PointerData&) { pressed_ = IsInteractable(); }

void Selectable::OnPointerUp(const PointerData&) { pressed_ = false; }

void Selectable::OnFrame() {
  // Losing interactability mid-press ends the press for good: when the widget allows the pointer
  // again, the pressed tint stays away until a new press.
  if (pressed_ && !IsInteractable()) pressed_ = false;
  Graphic* graphic = target();
  if (!graphic) return;
  if (!IsInteractable()) {
    graphic->SetTint(disabledTint);
  } else {
    graphic->SetTint(pressed_ ? pressedTint : Color(1, 1, 1, 1));
  }
}

void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* graphic = targetGraphic.Get()) graphic->SetTint({1, 1, 1, 1});
}

}  // namespace eng::ui
