/*
 * Carries work from other threads to the main one through a locked queue that belongs to the
 * engine's run state, not to the dispatcher. Plain actions, routines and awaited actions all
 * become entries of that one queue, so they start in the order they were enqueued.
 */
#include "core/async/quib_main_thread_dispatcher.h"

#include "engine/async/waits.h"

namespace core {
namespace {

struct DispatcherRunState {
  std::shared_ptr<MainThreadActions> queue = std::make_shared<MainThreadActions>();
};

}  // namespace

void QuibMainThreadDispatcherPlayMode::OnCreate() {
  QuibSingleton::OnCreate();
  queue_ = eng::engine().State<DispatcherRunState>().queue;
  self_ = this;
}

void QuibMainThreadDispatcherPlayMode::Enqueue(std::function<void()> action) {
  std::lock_guard guard(queue_->lock);
  queue_->actions.push_back(std::move(action));
  _actionsCount = static_cast<int>(queue_->actions.size());
}

void QuibMainThreadDispatcherPlayMode::Enqueue(eng::Routine routine) {
  // std::function needs a callable that can be copied, so the routine sits behind a shared pointer
  // and is moved out when the entry runs.
  auto shared = std::make_shared<eng::Routine>(std::move(routine));
  std::lock_guard guard(queue_->lock);
  queue_->actions.push_back([self = self_, shared] {
    // If the dispatcher is gone by then, the routine is dropped without starting.
    if (self) self->StartRoutine(std::move(*shared));
  });
}

eng::Task<bool> QuibMainThreadDispatcherPlayMode::EnqueueAsync(std::function<void()> action) {
  eng::Completion<bool> completion;
  auto task = completion.task();
  Enqueue(ActionWrapper([action = std::move(action), completion]() mutable {
    try {
      action();
      completion.SetResult(true);
    } catch (...) {
      completion.SetException(std::current_exception());
    }
  }));
  return task;
}

eng::Routine QuibMainThreadDispatcherPlayMode::ActionWrapper(std::function<void()> wrapper) {
  // Runs before the first wait, so the action does not lose a frame once its routine starts.
  wrapper();
  co_await eng::NextFrame();
}

void QuibMainThreadDispatcherPlayMode::DrainActions() {
  std::lock_guard guard(queue_->lock);
  while (!queue_->actions.empty()) {
    auto action = std::move(queue_->actions.front());
    // Removed before it runs, so an action that throws is not tried again. The loop checks the
    // queue afresh each turn, so an action enqueued by a running one still runs in this drain.
    queue_->actions.pop_front();
    _actionsCount = static_cast<int>(queue_->actions.size());
    if (action) action();
  }
}

int QuibMainThreadDispatcherPlayMode::actionsCount() const {
  std::lock_guard guard(queue_->lock);
  return _actionsCount;
}

}  // namespace core
