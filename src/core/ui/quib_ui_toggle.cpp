/*
 * Listeners and the stored state are updated even when no image is set.
 */
#include "core/ui/quib_ui_toggle.h"

namespace core {

void QuibUiToggle::StateToggle(bool value) {
  handleState.Invoke(value);
  stateToggle = value;
  if (imageController) imageController->sprite = value ? onToggle : offToggle;
}

}  // namespace core
