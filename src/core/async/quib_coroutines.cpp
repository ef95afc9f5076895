/*
 * Turns a wait and an action into a routine on this host that waits once and then calls the
 * action.
 */
#include "core/async/quib_coroutines.h"

#include "engine/async/waits.h"

namespace core {

eng::RoutineHandle QuibCoroutines::StartInstruction(QuibWait wait, std::function<void()> action) {
  return StartRoutine(RunActionAfterInstruction(wait, std::move(action)));
}

eng::Routine QuibCoroutines::RunActionAfterInstruction(QuibWait wait, std::function<void()> action) {
  switch (wait.kind) {
    case QuibWait::Kind::EndOfFrame: co_await eng::EndOfFrame{}; break;
    case QuibWait::Kind::FixedStep: co_await eng::FixedStep{}; break;
    case QuibWait::Kind::Seconds: co_await eng::Seconds{wait.seconds}; break;
  }
  // Calling an empty std::function throws, so a missing action just lets the routine end.
  if (action) action();
}

}  // namespace core
