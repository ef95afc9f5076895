/*
 * Drives named actions from the input state of a frame. Enabling a map attaches it to the engine's
 * `Input`, which then calls `Update` each frame: the primary pointer's events are replayed one by
 * one, then the pointer delta is read, then the keys. Listeners run in the middle of this and may
 * disable the map, so `enabled_` is checked again along the way.
 */
#include "engine/input/input_actions.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/input/input.h"

namespace eng {

InputActionMap::~InputActionMap() {
  if (input_) input_->Detach(*this);
}

InputAction& InputActionMap::AddAction(std::string name, InputAction::Kind kind, std::vector<InputBinding> bindings) {
  // Actions are held by pointer, so the returned reference stays valid when later additions grow
  // the vector.
  actions_.push_back(std::make_unique<InputAction>(std::move(name), kind, std::move(bindings)));
  return *actions_.back();
}

InputAction& InputActionMap::Action(std::string_view name) const {
  for (auto& action : actions_) {
    if (action->name() == name) return *action;
  }
  throw std::out_of_range("input map '" + name_ + "' has no action '" + std::string(name) + "'");
}

void InputActionMap::Enable() {
  // A map enabled before there was an `Input`, or whose `Input` has since been destroyed, gets
  // past this test and can attach on a later call.
  if (enabled_ && input_) return;
  enabled_ = true;
  input_ = Engine::Exists() ? Engine::Current().Find<Input>() : nullptr;
  if (!input_) return;
  input_->Attach(*this);
  // A position is a state, not a change: it reads right from the moment the map is on.
  for (auto& action : actions_) {
    for (auto& binding : action->bindings()) {
      if (binding.source == InputBinding::Source::PointerPosition) action->Seed(input_->pointerPosition());
    }
  }
}

void InputActionMap::Disable() {
  if (!enabled_) return;
  // Cleared before the cancels below, so their listeners already see the map off and a binding
  // walk in progress stops.
  enabled_ = false;
  if (input_) input_->Detach(*this);
  input_ = nullptr;
  for (auto& action : actions_) action->Cancel();
}

void InputActionMap::Update(const Input& input) {
  for (const PointerEvent& event : input.primaryPointerEvents()) {
    UpdatePointer(event);
    if (!enabled_) return;  // a listener switched the map off
  }
  ForEachBinding([&](InputAction& action, const InputBinding& binding, std::size_t) {
    if (binding.source == InputBinding::Source::PointerDelta) action.SetValue(input.pointerDelta());
  });
  UpdateKeys(input);
}

void InputActionMap::UpdatePointer(const PointerEvent& event) {
  // Positions first, so that a press's listeners read where it happened.
  ForEachBinding([&](InputAction& action, const InputBinding& binding, std::size_t) {
    if (binding.source == InputBinding::Source::PointerPosition) action.SetValue(event.position);
  });
  ForEachBinding([&](InputAction& action, const InputBinding& binding, std::size_t index) {
    if (binding.source != InputBinding::Source::PointerPress) return;
    if (event.kind == PointerEvent::Kind::Down) action.Press(index);
    if (event.kind == PointerEvent::Kind::Up) action.Release(index);
  });
}

void InputActionMap::UpdateKeys(const Input& input) {
  // A key pressed and released in one frame: the order follows from whether it is held at the
  // end. Each step runs over every binding, so two bindings of one key act as one.
  auto keyStep = [&](bool releasesOfHeld, bool presses, bool releasesOfFree) {
    ForEachBinding([&](InputAction& action, const InputBinding& binding, std::size_t index) {
      if (binding.source != InputBinding::Source::Key) return;
      bool held = input.KeyHeld(binding.key);
      bool released = input.KeyReleased(binding.key);
      if (releasesOfHeld && released && held) action.Release(index);
      if (presses && input.KeyPressed(binding.key)) action.Press(index);
      if (releasesOfFree && released && !held) action.Release(index);
    });
  };
  // A quick tap ends up not held, so steps two and three give press, then release. A held key let
  // go and pressed again ends up held, so steps one and two give release, then press.
  keyStep(true, false, false);
  keyStep(false, true, false);
  keyStep(false, false, true);

  auto axis = [&](Key plus, Key minus) {
    return (input.KeyHeld(plus) ? 1.0f : 0.0f) - (input.KeyHeld(minus) ? 1.0f : 0.0f);
  };
  ForEachBinding([&](InputAction& action, const InputBinding& binding, std::size_t) {
    if (binding.source != InputBinding::Source::KeyVector) return;
    // Opposite keys cancel to 0. Right and up together give (1, 1), of length about 1.41, which is
    // scaled to about (0.71, 0.71); a zero vector is never divided.
    Vec2 value(axis(binding.right, binding.left), axis(binding.up, binding.down));
    float length = glm::length(value);
    action.SetValue(length > 1 ? value / length : value);
  });
}

template <typename Visit>
void InputActionMap::ForEachBinding(Visit visit) {
  for (auto& action : actions_) {
    auto& bindings = action->bindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
      // Tested before each visit, because the previous one may have run a listener. The index
      // passed on is the one `Press` and `Release` use for their held flags.
      if (!enabled_) return;  // a listener switched the map off
      visit(*action, bindings[i], i);
    }
  }
}

InputActionMap& InputActions::AddMap(std::string name) {
  maps_.push_back(std::make_unique<InputActionMap>(std::move(name)));
  return *maps_.back();
}

InputActionMap& InputActions::Map(std::string_view name) const {
  for (auto& map : maps_) {
    if (map->name() == name) return *map;
  }
  throw std::out_of_range("input actions '" + this->name + "' have no map '" + std::string(name) + "'");
}

InputAction& InputActions::Action(std::string_view path) const {
  // Only the first slash splits: "Player/Move" looks up action "Move" in map "Player", and further
  // slashes stay in the action name.
  auto slash = path.find('/');
  if (slash == std::string_view::npos) throw std::out_of_range("input action path without a map: " + std::string(path));
  return Map(path.substr(0, slash)).Action(path.substr(slash + 1));
}

void InputActions::Enable() {
  for (auto& map : maps_) map->Enable();
}

void InputActions::Disable() {
  for (auto& map : maps_) map->Disable();
}

}  // namespace eng
