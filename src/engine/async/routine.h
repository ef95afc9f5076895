#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/async/scheduler.h"
#include "engine/base/log.h"

namespace eng {

/// A multi-frame procedure that belongs to a scene object: `Component::StartRoutine` runs it
/// up to its first wait at once. It stops when its object is deactivated or destroyed (not
/// when its component is merely disabled), when stopped through its handle, or when it
/// returns. A routine may `co_await` another routine, which then runs to its end first.
/// An exception ends the routine with a logged error; whoever waited for it goes on.
class Routine {
 public:
  struct promise_type {
    std::shared_ptr<CoroutineState> state_ = std::make_shared<CoroutineState>();
    std::weak_ptr<CoroutineState> parent;

    promise_type() { state_->kind = CoroutineKind::Routine; }
    const std::shared_ptr<CoroutineState>& state() const { return state_; }
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { LogException("routine", std::current_exception()); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  /// Hands the frame to the scheduler; from here the scheduler owns it.
  std::shared_ptr<CoroutineState> Release(const std::shared_ptr<Life>& owner);

  // Awaiting a routine from a routine starts it on the same owner and waits for its end.
  bool await_ready() const noexcept { return !handle_; }
  template <typename P>
  bool await_suspend(std::coroutine_handle<P> parent) {
    auto parentState = parent.promise().state();
    handle_.promise().parent = parentState;
    auto child = Release(parentState->owner.lock());
    parentState->child = child;
    parentState->startingChild = true;
    Scheduler::Current().Resume(child);
    parentState->startingChild = false;
    if (!child->ended) return true;
    parentState->child.reset();
    return false;  // it ended at once: go on without suspending
  }
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

inline std::shared_ptr<CoroutineState> Routine::Release(const std::shared_ptr<Life>& owner) {
  auto state = handle_.promise().state();
  state->handle = std::exchange(handle_, {});
  state->owner = owner;
  state->ownerTracked = owner != nullptr;
  Scheduler::Current().Track(state);
  return state;
}

inline std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto state = h.promise().state_;
  auto parent = h.promise().parent.lock();
  state->ended = true;
  state->handle = {};
  auto& scheduler = Scheduler::Current();
  scheduler.Untrack(state.get());
  h.destroy();
  if (parent && !parent->ended && parent->child == state && !parent->startingChild) {
    parent->child.reset();
    // The parent resumes through the scheduler so that a dead owner or a stop request is seen.
    scheduler.Resume(parent);
  }
  return std::noop_coroutine();
}

/// A handle to a started routine; empty once it has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<CoroutineState> state) : state_(std::move(state)) {}
  bool running() const {
    auto state = state_.lock();
    return state && !state->ended;
  }
  std::shared_ptr<CoroutineState> state() const { return state_.lock(); }

 private:
  std::weak_ptr<CoroutineState> state_;
};

}  // namespace eng
