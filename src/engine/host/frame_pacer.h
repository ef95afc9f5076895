#pragma once

namespace eng {

/// Keeps frames a fixed period apart when nothing else does (vsync that the driver ignores):
/// each frame has a slot, and the time left in it after the frame's work is waited out. A frame
/// that overran keeps the schedule by waiting less next time; one more than a period late
/// starts the schedule afresh instead of rushing to catch up. Works in seconds of any clock.
class FramePacer {
 public:
  explicit FramePacer(double framesPerSecond = 60);

  /// The seconds to wait after a frame that began at `frameStart` and ended at `frameEnd`.
  /// Zero when the frame filled its slot by itself, as it does when vsync is honoured.
  double WaitAfterFrame(double frameStart, double frameEnd);
  /// Forgets the schedule, after idling.
  void Reset() { scheduled_ = false; }
  double period() const { return period_; }

 private:
  /// Waits shorter than this are not worth a trip through the scheduler.
  static constexpr double kShortestWait = 0.0002;
  double period_;
  double nextStart_ = 0;
  bool scheduled_ = false;
};

}  // namespace eng
