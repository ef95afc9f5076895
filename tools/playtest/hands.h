#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/math/math.h"

namespace playtest {

/// A person's finger and keyboard: everything the players do goes through the engine's input as
/// injected events, which the next frame reads.
class Hands {
 public:
  explicit Hands(eng::Input& input) : input_(input) {}

  void Down(eng::Vec2 at);
  /// Moves the held finger (or hovers the mouse when none is held).
  void Move(eng::Vec2 at);
  void Up();
  bool held() const { return held_; }
  eng::Vec2 at() const { return at_; }

  void Key(eng::Key key);
  void Type(std::string text) { input_.InjectText(std::move(text)); }
  void Resize(int width, int height) { input_.InjectResize(width, height); }
  void Close() { input_.InjectClose(); }
  /// Sends the application to the background, or brings it back.
  void Minimize(bool minimized) { input_.InjectMinimized(minimized); }
  eng::Input& input() { return input_; }

 private:
  eng::Input& input_;
  eng::Vec2 at_{0, 0};
  bool held_ = false;
};

}  // namespace playtest
