#include "core/async/quib_coroutine.h"

#include "core/async/quib_coroutine_queue.h"
#include "core/async/quib_coroutines.h"

namespace core {
namespace {

// While the application closes `Instance` hands out nothing: the operations then do nothing
// and give an empty handle.

eng::RoutineHandle StartInstruction(QuibWait wait, std::function<void()> action) {
  auto* host = QuibCoroutines::Instance();
  return host ? host->StartInstruction(wait, std::move(action)) : eng::RoutineHandle{};
}

}  // namespace

eng::RoutineHandle QuibCoroutine::StartRoutine(eng::Routine routine) {
  auto* host = QuibCoroutines::Instance();
  return host ? host->RunRoutine(std::move(routine)) : eng::RoutineHandle{};
}

void QuibCoroutine::Stop(const eng::RoutineHandle& routine) {
  if (auto* host = QuibCoroutines::Instance()) host->Stop(routine);
}

eng::RoutineHandle QuibCoroutine::WaitForEndOfFrame(std::function<void()> action) {
  return StartInstruction({QuibWait::Kind::EndOfFrame}, std::move(action));
}

eng::RoutineHandle QuibCoroutine::WaitForFixedUpdate(std::function<void()> action) {
  return StartInstruction({QuibWait::Kind::FixedStep}, std::move(action));
}

eng::RoutineHandle QuibCoroutine::WaitForSeconds(float seconds, std::function<void()> action) {
  return StartInstruction({QuibWait::Kind::Seconds, seconds}, std::move(action));
}

eng::RoutineHandle QuibCoroutine::WaitForSecondsRandom(float min, float max, std::function<void()> action) {
  return WaitForSeconds(eng::engine().random().Range(min, max), std::move(action));
}

void QuibCoroutine::AddCoroutineToQueue(eng::Routine routine) {
  // A queue that is closing keeps the routine, but its loop has ended, so it never runs.
  auto* queue = QuibCoroutineQueue::Instance();
  if (!queue) queue = eng::engine().FindObjectOfType<QuibCoroutineQueue>();
  if (queue) queue->AddCoroutine(std::move(routine));
}

}  // namespace core
