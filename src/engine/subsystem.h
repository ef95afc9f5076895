#pragma once

namespace eng {

/// A part of the engine with work of its own in the frame (input, physics, drawing, audio,
/// storage). The engine calls each hook in the order the subsystems were added.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  /// First in the frame: read input and window events.
  virtual void BeginFrame() {}
  /// In each fixed step, after the components' fixed-step handlers: step and report contacts.
  virtual void FixedStep(float step) { (void)step; }
  /// After the late handlers and destruction: place what is drawn, then draw.
  virtual void Draw() {}
  /// Last in the frame, after the end-of-frame waits: flush what changed.
  virtual void EndFrame() {}
  /// When the application is sent to the background or comes back.
  virtual void Pause(bool paused) { (void)paused; }
  /// Before the engine goes: after the quit handlers, before scenes are destroyed.
  virtual void Quit() {}
};

}  // namespace eng
