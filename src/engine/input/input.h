#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/event.h"
#include "engine/subsystem.h"

namespace eng {

class InputActionMap;
namespace detail {
struct PendingInput;
}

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
///
/// The primary pointer is the mouse or the finger that went down while nothing else was held;
/// the pointer queries and the action maps follow it alone. Window events (close, resize,
/// minimise) take effect as soon as they are read, so the host can follow them between frames.
class Input : public Subsystem {
 public:
  Input();
  ~Input() override;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  /// Reads the window's events (and injected ones) into this frame's state, then updates the
  /// enabled action maps.
  void BeginFrame() override;
  /// Reads waiting window events without starting a frame; pointer, key and text events are
  /// kept for the next frame.
  void Poll();
  /// Sleeps until a window event arrives or `seconds` pass, then reads what came.
  void WaitForEvents(double seconds);

  // Pointer: the primary finger or the mouse.
  Vec2 pointerPosition() const { return pointerPosition_; }
  bool pointerHeld() const { return pointerHeld_; }
  bool pointerPressed() const { return pointerPressed_; }
  bool pointerReleased() const { return pointerReleased_; }
  /// How far the primary pointer moved this frame, in pixels (the pointer axis). A new press
  /// moves it without adding to the delta.
  Vec2 pointerDelta() const { return pointerDelta_; }
  /// Pointer events of this frame, in order.
  const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
  /// The primary pointer's events of this frame, in order, hovering mouse moves included.
  const std::vector<PointerEvent>& primaryPointerEvents() const { return primaryEvents_; }

  bool KeyHeld(Key key) const;
  bool KeyPressed(Key key) const;
  bool KeyReleased(Key key) const;
  /// Text typed this frame, UTF-8, in order, with a '\b' for each backspace press or repeat;
  /// only gathered while text entry is on.
  const std::string& text() const { return text_; }
  /// Turns the platform's text entry (and on-screen keyboard) on or off.
  void SetTextEntry(bool on);
  bool textEntry() const { return textEntry_; }

  /// The window was asked to close (or the application to end); stays set.
  bool closeRequested() const { return closeRequested_; }
  /// The window is minimised or the application is in the background.
  bool minimized() const { return minimized_; }
  Event<int, int> windowResized;
  Event<bool> windowMinimized;

  // Injection for tests and tools; pointer, key and text events are seen at the next
  // BeginFrame, window events at the next Poll.
  void InjectPointer(PointerEvent event);
  void InjectKey(Key key, bool down);
  void InjectText(std::string text);
  void InjectClose();
  void InjectMinimized(bool minimized);
  void InjectResize(int width, int height);

 private:
  friend class InputActionMap;
  using Pending = detail::PendingInput;
  void Take(Pending event);
  void TakeSdlEvent(const void* sdlEvent);
  int FingerId(std::int64_t finger, bool down);
  void ApplyWindow(const Pending& event);
  void ApplyPointer(const PointerEvent& event);
  void ApplyKey(Key key, bool down);
  void ResetFrameState();
  void SetMinimized(bool minimized);
  void Attach(InputActionMap& map);
  void Detach(InputActionMap& map);

  std::vector<Pending> pending_;
  Vec2 pointerPosition_{0, 0};
  Vec2 pointerDelta_{0, 0};
  int primaryId_ = -1;  // the held primary pointer, or -1 when none is held
  bool pointerHeld_ = false;
  bool pointerPressed_ = false;
  bool pointerReleased_ = false;
  std::vector<PointerEvent> pointerEvents_;
  std::vector<PointerEvent> primaryEvents_;
  std::vector<bool> held_, pressed_, released_;
  std::string text_;
  bool textEntry_ = false;
  bool closeRequested_ = false;
  bool minimized_ = false;
  std::vector<std::pair<std::int64_t, int>> fingers_;  // SDL finger -> our touch id
  std::vector<InputActionMap*> maps_;
};

}  // namespace eng
