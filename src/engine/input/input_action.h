#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/math/math.h"
#include "engine/scene/event.h"

namespace eng {

/// Where an action reads from. The pointer is the mouse or the primary finger, so one binding
/// serves a phone and a desktop alike.
struct InputBinding {
  enum class Source { PointerPress, PointerPosition, PointerDelta, Key, KeyVector };
  Source source = Source::PointerPress;
  Key key = Key::Unknown;
  /// For `KeyVector`: the keys for +y, -y, -x and +x.
  Key up = Key::Unknown, down = Key::Unknown, left = Key::Unknown, right = Key::Unknown;

  static InputBinding PointerPress() { return {Source::PointerPress}; }
  static InputBinding PointerPosition() { return {Source::PointerPosition}; }
  static InputBinding PointerDelta() { return {Source::PointerDelta}; }
  static InputBinding OfKey(Key key) { return {Source::Key, key}; }
  /// Four keys as a 2-D vector, no longer than 1.
  static InputBinding KeyVector(Key up, Key down, Key left, Key right) {
    return {Source::KeyVector, Key::Unknown, up, down, left, right};
  }
};

/// A named thing the player does, read from its bindings while its map is enabled.
/// A button starts and performs when the first of its bindings is pressed and is canceled when
/// the last is released. A value starts when it leaves zero, performs on every change and is
/// canceled when it returns to zero. Listeners run inside the input update of the frame.
class InputAction {
 public:
  enum class Kind { Button, Value };

  InputAction(std::string name, Kind kind, std::vector<InputBinding> bindings);

  const std::string& name() const { return name_; }
  Kind kind() const { return kind_; }
  const std::vector<InputBinding>& bindings() const { return bindings_; }

  /// The current value: a 2-D vector for values, 1 or 0 (in x) for buttons.
  Vec2 ReadVector() const { return value_; }
  float ReadFloat() const { return value_.x; }
  /// A button is held, or a value is away from zero.
  bool inProgress() const { return value_ != Vec2(0, 0); }

  Event<> started;
  Event<> performed;
  Event<> canceled;

 private:
  friend class InputActionMap;
  void Press(std::size_t binding);
  void Release(std::size_t binding);
  void SetValue(Vec2 value);
  /// Silently takes a value (when the map is enabled), raising nothing.
  void Seed(Vec2 value) { value_ = value; }
  /// Ends what is in progress, raising `canceled` if anything was.
  void Cancel();

  std::string name_;
  Kind kind_;
  std::vector<InputBinding> bindings_;
  std::vector<bool> bindingHeld_;
  Vec2 value_{0, 0};
};

}  // namespace eng
