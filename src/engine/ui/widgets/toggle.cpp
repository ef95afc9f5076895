/*
 * Clicks and direct calls change the state through one method, which refreshes the graphic before
 * listeners hear of it.
 */
#include "engine/ui/widgets/toggle.h"

namespace eng::ui {

void Toggle::SetIsOn(bool on, bool notify) {
  bool changed = on_ != on;
  on_ = on;
  Show();
  if (changed && notify) valueChanged.Raise(on_);
}

void Toggle::OnEnable() { Show(); }

void Toggle::OnPointerClick(const PointerData&) {
  if (IsInteractable()) SetIsOn(!on_);
}

void Toggle::Show() {
  if (graphic) graphic->SetActive(on_);
}

}  // namespace eng::ui
