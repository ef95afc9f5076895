#include "core/async/quib_coroutine.h"

#include "core/async/quib_coroutine_queue.h"
#include "core/async/quib_coroutines.h"

namespace core {

eng::RoutineHandle QuibCoroutine::StartRoutine(eng::Routine routine) {
  return QuibCoroutines::Instance()->RunRoutine(std::move(routine));
}

void QuibCoroutine::Stop(const eng::RoutineHandle& routine) { QuibCoroutines::Instance()->Stop(routine); }

eng::RoutineHandle QuibCoroutine::WaitForEndOfFrame(std::function<void()> action) {
  return QuibCoroutines::Instance()->StartInstruction({QuibWait::Kind::EndOfFrame}, std::move(action));
}

eng::RoutineHandle QuibCoroutine::WaitForFixedUpdate(std::function<void()> action) {
  return QuibCoroutines::Instance()->StartInstruction({QuibWait::Kind::FixedStep}, std::move(action));
}

eng::RoutineHandle QuibCoroutine::WaitForSeconds(float seconds, std::function<void()> action) {
  return QuibCoroutines::Instance()->StartInstruction({QuibWait::Kind::Seconds, seconds}, std::move(action));
}

eng::RoutineHandle QuibCoroutine::WaitForSecondsRandom(float min, float max, std::function<void()> action) {
  return WaitForSeconds(eng::engine().random().Range(min, max), std::move(action));
}

void QuibCoroutine::AddCoroutineToQueue(eng::Routine routine) {
  QuibCoroutineQueue::Instance()->AddCoroutine(std::move(routine));
}

}  // namespace core
