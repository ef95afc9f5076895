#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/async/scheduler.h"

namespace eng {

// Waits for routines and tasks alike: `co_await eng::Seconds(0.5f);`. Each one asks the
// coroutine's promise for its scheduler record, so it works in any of our coroutine types.

namespace detail {
template <typename Promise>
const std::shared_ptr<CoroutineState>& StateOf(std::coroutine_handle<Promise> handle) {
  return handle.promise().state();
}
}  // namespace detail

/// The next frame (or `count` frames on), in the coroutine's usual phase: tasks resume before
/// the frame handlers, routines after them.
struct Frames {
  int count = 1;
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) const {
    Scheduler::Current().WaitFrames(detail::StateOf(h), count);
  }
  void await_resume() const noexcept {}
};
inline Frames NextFrame() { return Frames{1}; }

/// One step of the frame loop: the next task phase, which may be later in this frame.
struct Yield {
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) const {
    Scheduler::Current().WaitYield(detail::StateOf(h));
  }
  void await_resume() const noexcept {}
};

/// After the frame has been drawn.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) const {
    Scheduler::Current().WaitPhase(detail::StateOf(h), ResumePhase::EndOfFrame);
  }
  void await_resume() const noexcept {}
};

/// After the next fixed step's physics.
struct FixedStep {
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) const {
    Scheduler::Current().WaitPhase(detail::StateOf(h), ResumePhase::FixedStep);
  }
  void await_resume() const noexcept {}
};

/// Seconds of scaled game time; with `real`, of unscaled time. A wait right after another
/// timed wait counts from when that one was due, not from the frame that noticed it.
struct Seconds {
  double seconds;
  bool real = false;
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) const {
    Scheduler::Current().WaitSeconds(detail::StateOf(h), seconds, real);
  }
  void await_resume() const noexcept {}
};
inline Seconds RealSeconds(double seconds) { return Seconds{seconds, true}; }

/// Until the condition holds. It is tested at once, then once a frame in the coroutine's phase.
struct Until {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    Scheduler::Current().WaitUntil(detail::StateOf(h), std::move(condition));
  }
  void await_resume() const noexcept {}
};

/// Continues on the main thread: at once when already there, otherwise in the next task phase.
struct SwitchToMainThread {
  bool await_ready() const { return Scheduler::Current().OnMainThread(); }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) const {
    Scheduler::Current().PostToMain(detail::StateOf(h));
  }
  void await_resume() const noexcept {}
};

}  // namespace eng
