#pragma once

#include <functional>

#include "engine/async/routine.h"

namespace core {

/// Starts and stops routines on the `QuibCoroutines` host and offers one-shot delayed actions.
/// The host is made on the spot, without a parent, when start-up has not made it yet. While the
/// application closes there is no host, and the operations do nothing.
class QuibCoroutine {
 public:
  static eng::RoutineHandle StartRoutine(eng::Routine routine);
  static void Stop(const eng::RoutineHandle& routine);
  static eng::RoutineHandle WaitForEndOfFrame(std::function<void()> action);
  static eng::RoutineHandle WaitForFixedUpdate(std::function<void()> action);
  /// Seconds of scaled game time.
  static eng::RoutineHandle WaitForSeconds(float seconds, std::function<void()> action);
  static eng::RoutineHandle WaitForSecondsRandom(float min, float max, std::function<void()> action);
  /// Runs the routine after every routine queued before it has ended; once the queue is closing,
  /// the routine stays queued and never runs.
  static void AddCoroutineToQueue(eng::Routine routine);
};

}  // namespace core
