#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

#include "core/base/quib_singleton.h"
#include "engine/async/routine.h"
#include "engine/async/task.h"

namespace core {

/// The queue of actions waiting for the main thread, shared by every dispatcher of one run.
/// Its lock admits the thread that holds it again, so an action may enqueue another.
struct MainThreadActions {
  std::recursive_mutex lock;
  std::deque<std::function<void()>> actions;
};

/// Takes actions and routines from any thread and runs them on the main thread, in order,
/// in its frame handler. The drain holds the lock while the actions run; an action that
/// throws ends that frame's drain, and those behind it wait for the next frame.
class QuibMainThreadDispatcherPlayMode : public QuibSingleton<QuibMainThreadDispatcherPlayMode> {
 public:
  static constexpr std::string_view kFullName =
      "Quib.QuibCore.Scripts.QuibAsync.Threads.QuibMainThreadDispatcherPlayMode";

  void OnCreate() override;
  void OnFrame() override { DrainActions(); }

  /// Any thread.
  void Enqueue(std::function<void()> action);
  /// Any thread: the routine starts on this dispatcher's object, on the main thread.
  void Enqueue(eng::Routine routine);
  /// Any thread: the task completes with true on the main thread once the action has run, or
  /// fails with the action's exception, which then never ends a drain.
  eng::Task<bool> EnqueueAsync(std::function<void()> action);
  void DrainActions();

  int actionsCount() const;

 private:
  static eng::Routine ActionWrapper(std::function<void()> wrapper);

  std::shared_ptr<MainThreadActions> queue_;
  eng::Ref<QuibMainThreadDispatcherPlayMode> self_;
  int _actionsCount = 0;
};

}  // namespace core
