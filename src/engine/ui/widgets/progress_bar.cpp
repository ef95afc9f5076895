/*
 * Clamps the value once and drives up to three optional visuals from the stored result, so they
 * agree with each other.
 */
#include "engine/ui/widgets/progress_bar.h"

#include <algorithm>

namespace eng::ui {

void ProgressBar::SetValue(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  if (fillRect) {
    fillRect->anchorMin.x = 0;
    fillRect->anchorMax.x = value_;
  }
  if (fillImage) fillImage->SetFillAmount(value_);
  if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = value_;
}

}  // namespace eng::ui
