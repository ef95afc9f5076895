#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/event.h"
#include "engine/subsystem.h"

namespace eng {

/// Keys the game and the framework read. `Back` is the phone's back key; on desktop, Escape.
// clang-format off
enum class Key {
  Unknown, Back, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, F1, F2, F3, F12, Count
};
// clang-format on

/// A press, move or release of a finger or the mouse, in window pixels with the origin at the
/// bottom left and y up.
struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  Vec2 position{0, 0};
  /// 0 for the mouse; touches count from 1.
  int id = 0;
};

/// What the window and devices said this frame. Events are read, not polled, so a press and a
/// release inside one frame are both seen. Tests and tools inject events the same way.
class Input : public Subsystem {
 public:
  Input();
  ~Input() override;

  /// Reads the window's events (and injected ones) into this frame's state.
  void BeginFrame() override;

  // Pointer: the primary finger or the mouse.
  Vec2 pointerPosition() const { return pointerPosition_; }
  bool pointerHeld() const { return pointerHeld_; }
  bool pointerPressed() const { return pointerPressed_; }
  bool pointerReleased() const { return pointerReleased_; }
  /// Pointer events of this frame, in order.
  const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }

  bool KeyHeld(Key key) const;
  bool KeyPressed(Key key) const;
  bool KeyReleased(Key key) const;
  /// Text typed this frame, UTF-8.
  const std::string& text() const { return text_; }
  /// Turns the platform's text entry (and on-screen keyboard) on or off.
  void SetTextEntry(bool on);

  /// The window was asked to close.
  bool closeRequested() const { return closeRequested_; }
  Event<int, int> windowResized;
  Event<bool> windowMinimized;

  // Injection for tests and tools; seen at the next BeginFrame.
  void InjectPointer(PointerEvent event);
  void InjectKey(Key key, bool down);
  void InjectText(std::string text);
  void InjectClose();

 private:
  struct Pending;
  void ApplyPointer(const PointerEvent& event);
  void ApplyKey(Key key, bool down);

  std::vector<Pending>* pending_;
  Vec2 pointerPosition_{0, 0};
  bool pointerHeld_ = false;
  bool pointerPressed_ = false;
  bool pointerReleased_ = false;
  std::vector<PointerEvent> pointerEvents_;
  std::vector<bool> held_, pressed_, released_;
  std::string text_;
  bool closeRequested_ = false;
};

}  // namespace eng
