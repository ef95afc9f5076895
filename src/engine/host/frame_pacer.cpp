#include "engine/host/frame_pacer.h"

#include <algorithm>

namespace eng {

FramePacer::FramePacer(double framesPerSecond) : period_(1.0 / framesPerSecond) {}

double FramePacer::WaitAfterFrame(double frameStart, double frameEnd) {
  if (!scheduled_ || frameStart - nextStart_ > period_) nextStart_ = frameStart;
  scheduled_ = true;
  nextStart_ += period_;
  double wait = nextStart_ - frameEnd;
  if (wait < kShortestWait) return 0;
  return std::min(wait, period_);  // a clock that stepped back must not stall the loop
}

}  // namespace eng
