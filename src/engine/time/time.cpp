#include "engine/time/time.h"

#include <algorithm>

namespace eng {

void Time::BeginFrame(double unscaledSeconds, double realtimeNow) {
  realtime_ = realtimeNow;
  realDelta_ = static_cast<float>(std::max(unscaledSeconds, 0.0));
  unscaledDelta_ = static_cast<float>(std::clamp(unscaledSeconds, 0.0, static_cast<double>(kMaxDelta)));
  delta_ = unscaledDelta_ * scale_;
  // A frame of zero length (the very first) must not drag the smoothed value to zero.
  if (unscaledDelta_ > 0) smoothDelta_ += (delta_ - smoothDelta_) * 0.2f;
  if (scale_ == 0) smoothDelta_ = 0;
  time_ += delta_;
  unscaledTime_ += unscaledDelta_;
  accumulator_ += delta_;
  ++frameCount_;
}

bool Time::NextFixedStep() {
  // A small tolerance keeps a 50 Hz step from slipping a frame through rounding.
  if (accumulator_ + 1e-7 < kFixedStep) {
    inFixedStep_ = false;
    return false;
  }
  accumulator_ -= kFixedStep;
  fixedTime_ += kFixedStep;
  inFixedStep_ = true;
  return true;
}

float Time::fixedStepFraction() const { return static_cast<float>(std::clamp(accumulator_ / kFixedStep, 0.0, 1.0)); }

}  // namespace eng
