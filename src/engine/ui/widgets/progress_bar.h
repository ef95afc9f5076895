#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

/// A bar that shows a value from 0 to 1. A fill element stretches from the left to the value
/// (so a rounded fill keeps its rounded ends), a fill image shows that share of itself, and a
/// handle (a knob, a cursor) stands at the value; any of the three may be left out.
class ProgressBar : public Component {
 public:
  Ref<RectTransform> fillRect;
  Ref<Image> fillImage;
  Ref<RectTransform> handleRect;

  float value() const { return value_; }
  /// Stored clamped to [0, 1] and shown at once.
  void SetValue(float value);

 private:
  float value_ = 0;
};

}  // namespace eng::ui
