#pragma once

#include <cstdint>
#include <functional>

#include "engine/host/frame_pacer.h"

namespace eng {

class Engine;
class Input;

struct HostConfig {
  double framesPerSecond = 60;
  /// Seconds on a monotonic clock; the engine's own clock when it has one, else the steady clock.
  std::function<double()> clock;
  /// Waits that many seconds; a precise sleep when empty.
  std::function<void(double)> sleep;
  /// While minimised: waits up to that many seconds for a window event; `Input` when empty.
  std::function<void(double)> waitForEvents;
  /// The longest idle wait, so that quit signals are answered while minimised.
  double idleWaitSeconds = 0.25;
};

/// The real-time loop around an engine: runs frames at most `framesPerSecond` a second (or at
/// the engine's target frame rate, once the application sets one), idles with the engine
/// paused while the window is minimised or the application is in the background, and ends
/// through the engine's quit path (quit handlers, then the subsystems' quit work, which writes
/// the save) when the window closes, the game quits, or SIGINT or SIGTERM arrives.
class Host {
 public:
  explicit Host(Engine& engine, HostConfig config = {});

  /// Runs until quit, shuts the engine down once and returns the process's exit code.
  int Run();
  std::int64_t framesRun() const { return frames_; }

  /// Seconds on the steady clock, for the engine's and the host's clock alike.
  static double SteadySeconds();

 private:
  /// Re-paces the loop when the application changed its target frame rate.
  void FollowTargetFrameRate();
  bool QuitAsked(const Input* input) const;
  void Idle(Input* input);

  Engine& engine_;
  HostConfig config_;
  FramePacer pacer_;
  double pacedRate_;
  std::int64_t frames_ = 0;
  bool pausedByHost_ = false;
};

}  // namespace eng
