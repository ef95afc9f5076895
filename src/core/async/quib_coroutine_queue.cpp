/*
 * Starts one loop at creation, which checks an empty queue again at each end of frame.
 */
#include "core/async/quib_coroutine_queue.h"

#include "engine/async/waits.h"

namespace core {

void QuibCoroutineQueue::OnCreate() {
  QuibSingleton::OnCreate();
  StartRoutine(CoroutineLoop());
}

eng::Routine QuibCoroutineQueue::CoroutineLoop() {
  while (!Bookkeeping().quitting) {
    if (_coroutineQueue.empty()) {
      co_await eng::EndOfFrame{};
      continue;
    }
    // Taken off the queue before the wait, so routines added meanwhile simply line up behind it.
    eng::Routine next = std::move(_coroutineQueue.front());
    _coroutineQueue.pop_front();
    co_await std::move(next);
  }
}

}  // namespace core
