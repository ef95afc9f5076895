#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/scheduler.h"
#include "engine/async/task_cancelled.h"
#include "engine/scene/ref.h"

namespace eng {

template <typename T = void>
class Task;

namespace detail {

template <typename T>
struct TaskValue {
  std::optional<T> value;
};
template <>
struct TaskValue<void> {};

/// What a task and those who await it share. A failure that nobody looked at is reported
/// when the last holder lets go.
template <typename T>
struct TaskShared : TaskValue<T> {
  std::exception_ptr error;
  bool done = false;
  bool cancelled = false;
  bool observed = false;
  std::shared_ptr<CoroutineState> continuation;

  ~TaskShared() {
    if (error && !observed) {
      if (auto* scheduler = Scheduler::TryCurrent()) scheduler->ReportUnobserved(error);
    }
  }

  /// Marks it done and wakes whoever awaits it; `now` resumes at once, otherwise next phase.
  void Finish(bool now) {
    done = true;
    auto next = std::exchange(continuation, nullptr);
    if (!next || next->ended) return;
    auto* scheduler = Scheduler::TryCurrent();
    if (!scheduler) return;
    if (now && scheduler->OnMainThread()) {
      scheduler->Resume(next);
    } else {
      scheduler->PostToMain(next);
    }
  }
};

template <typename First, typename... Rest>
std::shared_ptr<Life> OwnerOf(First& first, Rest&...) {
  using Plain = std::remove_cvref_t<First>;
  if constexpr (std::is_base_of_v<Object, Plain>) {
    return first.life();
  } else if constexpr (requires { first.target_life(); }) {
    return first.target_life();
  } else {
    return nullptr;
  }
}
inline std::shared_ptr<Life> OwnerOf() { return nullptr; }

template <typename T>
struct TaskPromiseBase {
  std::shared_ptr<CoroutineState> state_ = std::make_shared<CoroutineState>();
  std::shared_ptr<TaskShared<T>> shared_ = std::make_shared<TaskShared<T>>();

  /// The owner is the coroutine's first argument when that is an engine object (for a member
  /// coroutine of a component, the component itself) or a `Ref`. A task whose owner is gone
  /// is never resumed.
  template <typename... Args>
  explicit TaskPromiseBase(Args&... args) {
    if (auto owner = OwnerOf(args...)) {
      state_->owner = owner;
      state_->ownerTracked = true;
    }
  }
  TaskPromiseBase() = default;
  ~TaskPromiseBase() {
    if (!shared_->done) {  // stopped before the end: its awaiter learns it was cancelled
      shared_->cancelled = true;
      shared_->Finish(false);
    }
  }

  const std::shared_ptr<CoroutineState>& state() const { return state_; }
  std::suspend_never initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
      auto state = h.promise().state_;
      auto shared = h.promise().shared_;
      state->ended = true;
      state->handle = {};
      if (auto* scheduler = Scheduler::TryCurrent()) scheduler->Untrack(state.get());
      shared->done = true;  // set before the frame goes, so its destructor does not cancel
      h.destroy();
      shared->Finish(true);
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { shared_->error = std::current_exception(); }

  template <typename P>
  void Register(std::coroutine_handle<P> handle) {
    state_->kind = CoroutineKind::Task;
    state_->handle = handle;
    Scheduler::Current().Track(state_);
  }
};

}  // namespace detail

namespace detail {

/// What every task handle shares, whatever its result type.
template <typename T>
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::shared_ptr<TaskShared<T>> shared) : shared_(std::move(shared)) {}

  bool done() const { return !shared_ || shared_->done; }
  bool failed() const { return shared_ && shared_->error; }
  bool cancelled() const { return shared_ && shared_->cancelled; }
  std::exception_ptr error() const {
    if (shared_) shared_->observed = true;
    return shared_ ? shared_->error : nullptr;
  }
  void Forget() { shared_.reset(); }

  bool await_ready() const noexcept { return !shared_ || shared_->done; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    shared_->continuation = h.promise().state();
  }

 protected:
  /// Marks the outcome seen and rethrows a failure or a cancellation.
  void Check() const {
    shared_->observed = true;
    if (shared_->cancelled) throw TaskCancelled();
    if (shared_->error) std::rethrow_exception(shared_->error);
  }
  std::shared_ptr<TaskShared<T>> shared_;
};

}  // namespace detail

/// An asynchronous body that starts at once and runs up to its first wait inside the call.
/// Drop it to fire and forget; `co_await` it to wait for its result. A failure nobody awaited
/// is reported through the scheduler's unobserved-failure handler.
template <typename T>
class Task : public detail::TaskHandle<T> {
 public:
  struct promise_type : detail::TaskPromiseBase<T> {
    using detail::TaskPromiseBase<T>::TaskPromiseBase;
    Task get_return_object() {
      this->Register(std::coroutine_handle<promise_type>::from_promise(*this));
      return Task(this->shared_);
    }
    template <typename U>
    void return_value(U&& value) {
      this->shared_->value.emplace(std::forward<U>(value));
    }
  };
  using detail::TaskHandle<T>::TaskHandle;

  /// The result of a finished task; rethrows its failure.
  T result() const {
    this->Check();
    return *this->shared_->value;
  }
  T await_resume() const { return result(); }
};

template <>
class Task<void> : public detail::TaskHandle<void> {
 public:
  struct promise_type : detail::TaskPromiseBase<void> {
    using detail::TaskPromiseBase<void>::TaskPromiseBase;
    Task get_return_object() {
      this->Register(std::coroutine_handle<promise_type>::from_promise(*this));
      return Task(this->shared_);
    }
    void return_void() noexcept {}
  };
  using detail::TaskHandle<void>::TaskHandle;

  void result() const {
    if (shared_) Check();
  }
  void await_resume() const { result(); }
};

/// A task that code completes by hand, such as an action run on the main thread. Completing it
/// from another thread hands the completion to the main thread. Only the first completion counts.
template <typename T = void>
class Completion {
 public:
  Task<T> task() const { return Task<T>(shared_); }

  template <typename... U>
  void SetResult(U&&... value) {
    Complete([value = std::make_tuple(std::forward<U>(value)...)](detail::TaskShared<T>& shared) mutable {
      if constexpr (!std::is_void_v<T>) shared.value.emplace(std::get<0>(std::move(value)));
    });
  }
  void SetException(std::exception_ptr error) {
    Complete([error](detail::TaskShared<T>& shared) { shared.error = error; });
  }

 private:
  template <typename Fill>
  void Complete(Fill fill) {
    auto& scheduler = Scheduler::Current();
    if (!scheduler.OnMainThread()) {
      scheduler.PostToMain([shared = shared_, fill = std::move(fill)]() mutable {
        if (shared->done) return;
        fill(*shared);
        shared->Finish(true);
      });
      return;
    }
    if (shared_->done) return;
    fill(*shared_);
    shared_->Finish(true);
  }
  std::shared_ptr<detail::TaskShared<T>> shared_ = std::make_shared<detail::TaskShared<T>>();
};

}  // namespace eng
