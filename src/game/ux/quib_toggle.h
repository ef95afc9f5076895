#pragma once

#include "engine/math/math.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

/// A two-state switch: a knob that slides between two places and changes colour. The state
/// `true` draws the knob in `colorDisable` at +25, `false` in `colorEnable` at -25.
class QuibToggle : public eng::Component {
 public:
  // Set by content.
  eng::Ref<eng::ui::Image> imageToggle;
  /// Raised on every change of state, before the knob is drawn.
  eng::Event<bool> handleUpdateState;
  eng::Color colorEnable{1, 1, 1, 1};
  eng::Color colorDisable{1, 1, 1, 1};

  /// Takes the knob's rectangle and sets the state; without a knob the toggle stays inert.
  void Init(bool state);
  bool State() const { return _state; }
  void State(bool value);
  /// Flips the state once `Init` has taken the knob; bound to the control's button.
  void OnClick();
  void SetState(bool state) { State(state); }

 private:
  eng::Ref<eng::ui::RectTransform> _rect;
  bool _state = false;
  eng::Vec3 _position{0};
};

}  // namespace game
