/*
 * Turns binding presses and value changes into started, performed and canceled events, storing the
 * new state before raising them so that listeners read the new value.
 */
#include "engine/input/input_action.h"

#include <algorithm>

namespace eng {

// `bindingHeld_` takes its size from `bindings_`, so `bindings_` has to stay declared before it.
InputAction::InputAction(std::string name, Kind kind, std::vector<InputBinding> bindings)
    : name_(std::move(name)), kind_(kind), bindings_(std::move(bindings)), bindingHeld_(bindings_.size()) {}

void InputAction::Press(std::size_t binding) {
  if (bindingHeld_[binding]) return;
  bool first = std::none_of(bindingHeld_.begin(), bindingHeld_.end(), [](bool held) { return held; });
  bindingHeld_[binding] = true;
  if (!first) return;
  value_ = {1, 0};
  started.Raise();
  performed.Raise();
}

void InputAction::Release(std::size_t binding) {
  if (!bindingHeld_[binding]) return;
  bindingHeld_[binding] = false;
  if (std::any_of(bindingHeld_.begin(), bindingHeld_.end(), [](bool held) { return held; })) return;
  value_ = {0, 0};
  canceled.Raise();
}

// Going from (0, 0) to (1, 0) raises started, then performed; going back raises performed, then
// canceled.
void InputAction::SetValue(Vec2 value) {
  if (value == value_) return;
  bool wasZero = value_ == Vec2(0, 0);
  value_ = value;
  if (wasZero) started.Raise();
  performed.Raise();
  if (value_ == Vec2(0, 0)) canceled.Raise();
}

void InputAction::Cancel() {
  std::fill(bindingHeld_.begin(), bindingHeld_.end(), false);
  if (value_ == Vec2(0, 0)) return;
  value_ = {0, 0};
  canceled.Raise();
}

}  // namespace eng
