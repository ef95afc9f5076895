#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_action.h"
#include "engine/scene/resources.h"

namespace eng {

class Input;

/// A named group of actions that is switched on and off together. While enabled it follows the
/// running engine's `Input`, which updates it at the start of every frame; disabling it cancels
/// whatever is in progress.
class InputActionMap {
 public:
  explicit InputActionMap(std::string name) : name_(std::move(name)) {}
  ~InputActionMap();
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return name_; }
  InputAction& AddAction(std::string name, InputAction::Kind kind, std::vector<InputBinding> bindings);
  /// Throws `std::out_of_range` naming the action when the map has none of that name.
  InputAction& Action(std::string_view name) const;
  const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

  void Enable();
  void Disable();
  bool enabled() const { return enabled_; }

 private:
  friend class Input;
  void Update(const Input& input);
  void UpdatePointer(const PointerEvent& event);
  void UpdateKeys(const Input& input);
  /// Calls `visit(action, binding, index)` for every binding while the map stays enabled.
  template <typename Visit>
  void ForEachBinding(Visit visit);

  std::string name_;
  std::vector<std::unique_ptr<InputAction>> actions_;
  bool enabled_ = false;
  Input* input_ = nullptr;
};

/// An input asset: action maps made from a definition the game or framework carries, found by
/// name. Looking up a missing map or action throws, so a wrong definition fails where it is built.
class InputActions : public DataAsset {
 public:
  InputActionMap& AddMap(std::string name);
  /// Throws `std::out_of_range` naming the map when there is none of that name.
  InputActionMap& Map(std::string_view name) const;
  /// "Map/Action".
  InputAction& Action(std::string_view path) const;
  const std::vector<std::unique_ptr<InputActionMap>>& maps() const { return maps_; }

  /// Every map at once.
  void Enable();
  void Disable();

 private:
  std::vector<std::unique_ptr<InputActionMap>> maps_;
};

}  // namespace eng
