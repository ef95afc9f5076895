#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"

namespace eng::ui {

/// What the interface reads from the devices in a frame. `EngineUiInput` reads the engine's
/// Input; tests and tools may give the interface a source of their own.
class UiInput {
 public:
  virtual ~UiInput() = default;
  /// Called first in the interface's frame, before anything is read.
  virtual void BeginFrame() {}
  /// This frame's presses, moves and releases, in order.
  virtual const std::vector<PointerEvent>& pointerEvents() const = 0;
  /// Text typed this frame, UTF-8, in order, with a '\b' for each backspace.
  virtual const std::string& text() const = 0;
  virtual bool KeyPressed(Key key) const = 0;
  /// Turns the platform's text entry (and on-screen keyboard) on or off.
  virtual void SetTextEntry(bool on) = 0;
};

/// The engine's Input as the interface's source.
class EngineUiInput : public UiInput {
 public:
  explicit EngineUiInput(Input& input) : input_(input) {}
  const std::vector<PointerEvent>& pointerEvents() const override { return input_.pointerEvents(); }
  const std::string& text() const override { return input_.text(); }
  bool KeyPressed(Key key) const override;
  void SetTextEntry(bool on) override;

 private:
  Input& input_;
};

}  // namespace eng::ui
