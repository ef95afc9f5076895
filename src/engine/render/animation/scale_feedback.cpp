/*
 * Drives the object's scale as `baseScale` times `factor_`, which a routine moves frame by frame.
 * A pop follows the punch curve back to 1, while a press eases to `pressedScale` and stays there.
 * Because `factor_` outlives the routine, a new movement picks up where an interrupted one
 * stopped.
 */
#include "engine/render/animation/scale_feedback.h"

#include <cmath>

#include "engine/async/waits.h"
#include "engine/engine.h"

namespace eng {

float ScalePunch::Evaluate(float seconds) const {
  if (duration <= 0 || seconds >= duration || seconds < 0) return 1;
  float t = seconds / duration;
  // With the defaults, t = 0.2 gives sin(pi / 2) = 1 and a factor of 1 + 0.25 * 0.64 = 1.16.
  float swing = std::sin(t * kPi * (static_cast<float>(oscillations) + 0.5f));
  return 1 + strength * swing * (1 - t) * (1 - t);
}

void ScaleFeedback::OnCreate() { baseScale = transform().localScale(); }

void ScaleFeedback::OnDisable() {
  routine_ = {};
  factor_ = 1;
  // Cleared so that the next SetPressed(true) is not dropped as a repeat.
  pressed_ = false;
  transform().SetLocalScale(baseScale);
}

void ScaleFeedback::Start(Routine routine) {
  StopRoutine(routine_);
  routine_ = StartRoutine(std::move(routine));
}

void ScaleFeedback::Pop(float strength) {
  if (!activeAndEnabled()) return;
  Start(Popping(strength));
}

void ScaleFeedback::SetPressed(bool pressed) {
  if (pressed == pressed_ || !activeAndEnabled()) return;
  pressed_ = pressed;
  if (pressed) {
    Start(Pressing());
  } else {
    Pop(punch.strength * 0.6f);
  }
}

Routine ScaleFeedback::Popping(float strength) {
  ScalePunch shape = punch;
  shape.strength = strength;
  // Starts from a pressed-in scale when there was one, so a released button springs out.
  const float from = factor_;
  float seconds = 0;
  while (seconds < shape.duration) {
    float t = shape.duration > 0 ? seconds / shape.duration : 1;
    // The starting scale fades out over the first quarter: from 0.9, t = 0.125 gives a base of
    // 0.95.
    factor_ = Lerp(from, 1.0f, std::min(t * 4, 1.0f)) * shape.Evaluate(seconds);
    transform().SetLocalScale(baseScale * factor_);
    co_await NextFrame();
    seconds += engine().time().delta();
  }
  factor_ = 1;
  transform().SetLocalScale(baseScale);
}

Routine ScaleFeedback::Pressing() {
  while (std::abs(factor_ - pressedScale) > 1e-3f) {
    // From rest, a scale of 0.9 at speed 20 moves 2 per second, so the press takes about 0.05 s.
    factor_ = MoveTowards(factor_, pressedScale, pressSpeed * engine().time().delta() * std::abs(1 - pressedScale));
    transform().SetLocalScale(baseScale * factor_);
    co_await NextFrame();
  }
  factor_ = pressedScale;
  transform().SetLocalScale(baseScale * factor_);
}

}  // namespace eng
