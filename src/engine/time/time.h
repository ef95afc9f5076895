#pragma once

#include <cstdint>

namespace eng {

/// Frame timing as components read it. The engine advances it once a frame from its clock;
/// `delta` and the fixed step follow `scale`, the unscaled values do not.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kMaxDelta = 1.0f / 3.0f;

  float delta() const { return delta_; }
  float unscaledDelta() const { return unscaledDelta_; }
  /// The last frame's length on the clock, neither scaled nor capped at `kMaxDelta`: for
  /// measuring frames, not for moving anything.
  float realDelta() const { return realDelta_; }
  /// A low-pass of `delta`, for easings that should not jitter with the frame time.
  float smoothDelta() const { return smoothDelta_; }
  float fixedDelta() const { return kFixedStep; }
  /// Seconds of game time since start; inside a fixed step, the time of that step.
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double unscaledTime() const { return unscaledTime_; }
  double fixedTime() const { return fixedTime_; }
  /// Seconds since the engine started, from its clock, whatever the frame.
  double realtimeSinceStartup() const { return realtime_; }
  std::int64_t frameCount() const { return frameCount_; }
  float scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
  bool inFixedStep() const { return inFixedStep_; }
  /// How far game time has run past the last fixed step, as a fraction of a step in [0, 1].
  /// Drawing blends the poses of the last two steps by it.
  float fixedStepFraction() const;

  /// Called by the engine: starts a frame that took `unscaledSeconds` of real (or simulated) time.
  void BeginFrame(double unscaledSeconds, double realtimeNow);
  /// Called by the engine for each fixed step of the frame; false when no step is due.
  bool NextFixedStep();
  void EndFixedSteps() { inFixedStep_ = false; }

 private:
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float realDelta_ = 0;
  float smoothDelta_ = kFixedStep;
  double time_ = 0;
  double unscaledTime_ = 0;
  double fixedTime_ = 0;
  double realtime_ = 0;
  double accumulator_ = 0;
  std::int64_t frameCount_ = 0;
  float scale_ = 1;
  bool inFixedStep_ = false;
};

}  // namespace eng
