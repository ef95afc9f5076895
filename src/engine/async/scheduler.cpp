/*
 * Parks suspended coroutines in lists per frame phase and resumes them once their wait is over. A
 * wait call stores the shared state record; RunPhase later takes the due entries out and hands
 * them to Resume, which turns away ended records and stops those with a dead owner. Entries leave
 * their list before any coroutine runs, because a resumed coroutine may queue its next wait in
 * that same list. Stop destroys a frame but leaves its record in the lists, where the ended flag
 * makes it harmless. The main-thread queue and the live table each have a mutex; the other lists
 * have none.
 */
#include "engine/async/scheduler.h"

#include <stdexcept>
#include <utility>

#include "engine/async/task_cancelled.h"
#include "engine/base/log.h"
#include "engine/time/time.h"

namespace eng {
namespace {
Scheduler* gCurrent = nullptr;
}

Scheduler::Scheduler(const Time& time) : time_(time), mainThread_(std::this_thread::get_id()) {
  // Throwing here leaves the first scheduler current, as the destructor does not run for an object
  // whose constructor failed.
  if (gCurrent) throw std::logic_error("only one engine may run at a time");
  gCurrent = this;
  unobservedHandler = [](std::exception_ptr error) { LogException("unobserved task failure", error); };
}

Scheduler::~Scheduler() {
  shuttingDown_ = true;
  // Destroy every frame that is still waiting; their locals may drop further tasks.
  std::vector<std::shared_ptr<CoroutineState>> states;
  {
    // The lock covers only the copying, since destructors of a frame's locals may reach Untrack,
    // which takes the same mutex. The strong copies keep the records alive through the loop below.
    std::lock_guard lock(liveMutex_);
    for (auto& [raw, weak] : live_) {
      if (auto state = weak.lock()) states.push_back(state);
    }
    live_.clear();
  }
  for (auto& state : states) {
    if (!state->ended && state->handle) {
      state->ended = true;
      auto handle = std::exchange(state->handle, {});
      handle.destroy();
    }
  }
  // Cleared last because an unfinished task destroyed above still looks up the scheduler to wake
  // its awaiter.
  gCurrent = nullptr;
}

Scheduler& Scheduler::Current() {
  if (!gCurrent) throw std::logic_error("no engine is running");
  return *gCurrent;
}

Scheduler* Scheduler::TryCurrent() { return gCurrent; }

void Scheduler::Track(const std::shared_ptr<CoroutineState>& state) {
  std::lock_guard lock(liveMutex_);
  live_[state.get()] = state;
}

void Scheduler::Untrack(CoroutineState* state) {
  std::lock_guard lock(liveMutex_);
  live_.erase(state);
}

std::size_t Scheduler::liveCount() const {
  std::lock_guard lock(liveMutex_);
  return live_.size();
}

double Scheduler::Now(bool real) const { return real ? time_.unscaledTime() : time_.time(); }

void Scheduler::WaitFrames(const std::shared_ptr<CoroutineState>& state, int frames) {
  state->hasWakeBase = false;
  // A count below 1 is raised to 1, so a wait made in frame 10 is due in frame 11 at the earliest.
  ListsFor(state->FramePhase()).frames.push_back({state, time_.frameCount() + (frames < 1 ? 1 : frames)});
}

void Scheduler::WaitYield(const std::shared_ptr<CoroutineState>& state) {
  state->hasWakeBase = false;
  yields_.push_back(state);
}

void Scheduler::WaitPhase(const std::shared_ptr<CoroutineState>& state, ResumePhase phase) {
  state->hasWakeBase = false;
  ListsFor(phase).once.push_back(state);
}

void Scheduler::WaitSeconds(const std::shared_ptr<CoroutineState>& state, double seconds, bool real) {
  // A timer due at 2.0 but noticed at 2.03 leaves 2.0 as the base, so a following one-second wait
  // is due at 3.0. The base counts only for the same clock, and other kinds of wait clear it.
  double base = state->hasWakeBase && state->wakeBaseReal == real ? state->wakeBase : Now(real);
  state->hasWakeBase = false;
  ListsFor(state->FramePhase()).timers.push_back({state, base + seconds, real});
}

void Scheduler::WaitUntil(const std::shared_ptr<CoroutineState>& state, std::function<bool()> condition) {
  state->hasWakeBase = false;
  ListsFor(state->FramePhase()).conditions.push_back({state, std::move(condition)});
}

void Scheduler::PostToMain(const std::shared_ptr<CoroutineState>& state) {
  std::lock_guard lock(mainMutex_);
  mainStates_.push_back(state);
}

void Scheduler::PostToMain(std::function<void()> action) {
  std::lock_guard lock(mainMutex_);
  mainActions_.push_back(std::move(action));
}

void Scheduler::Resume(const std::shared_ptr<CoroutineState>& state) {
  if (state->ended || !state->handle) return;
  if (!state->OwnerAlive()) {
    Stop(state);
    return;
  }
  state->running = true;
  state->handle.resume();
  state->running = false;
  // A stop asked for during the run could only set the flag; now that the coroutine is suspended,
  // its frame can be destroyed.
  if (state->stopRequested && !state->ended) Stop(state);
}

void Scheduler::Stop(const std::shared_ptr<CoroutineState>& state) {
  if (state->ended) return;
  if (state->child) Stop(std::exchange(state->child, nullptr));
  if (state->running) {
    state->stopRequested = true;
    return;
  }
  // The record is marked ended and its handle emptied before the frame goes, so a Stop or Resume
  // reached from the frame's destructors returns at once.
  state->ended = true;
  Untrack(state.get());
  if (auto handle = std::exchange(state->handle, {})) handle.destroy();
}

void Scheduler::RunPhase(ResumePhase phase) {
  auto& lists = ListsFor(phase);
  if (phase == ResumePhase::Tasks) {
    DrainMain();
    // Taking the whole list first means that a coroutine which yields again waits for the next
    // task phase instead of looping in this one.
    auto yields = std::exchange(yields_, {});
    for (auto& state : yields) Resume(state);
  }
  RunOnce(lists);
  RunFrames(lists);
  RunTimers(lists);
  RunConditions(lists);
}

void Scheduler::DrainMain() {
  std::vector<std::shared_ptr<CoroutineState>> states;
  std::vector<std::function<void()>> actions;
  {
    // Held just for the swap, so that an action or coroutine run below can post again without
    // deadlock; what it posts waits for the next drain.
    std::lock_guard lock(mainMutex_);
    states.swap(mainStates_);
    actions.swap(mainActions_);
  }
  for (auto& action : actions) {
    try {
      action();
    } catch (...) {
      LogException("main-thread action", std::current_exception());
    }
  }
  for (auto& state : states) Resume(state);
}

void Scheduler::RunOnce(PhaseLists& lists) {
  auto due = std::exchange(lists.once, {});
  for (auto& state : due) Resume(state);
}

void Scheduler::RunFrames(PhaseLists& lists) {
  if (lists.frames.empty()) return;
  std::vector<FrameWait> due;
  std::erase_if(lists.frames, [&](FrameWait& wait) {
    if (wait.state->ended) return true;
    if (wait.frame > time_.frameCount()) return false;
    due.push_back(std::move(wait));
    return true;
  });
  for (auto& wait : due) Resume(wait.state);
}

void Scheduler::RunTimers(PhaseLists& lists) {
  if (lists.timers.empty()) return;
  std::vector<TimeWait> due;
  std::erase_if(lists.timers, [&](TimeWait& wait) {
    if (wait.state->ended) return true;
    // The small tolerance absorbs rounding: a wake time of 0.1 + 0.2 is stored slightly above 0.3
    // and still counts as due at 0.3.
    if (wait.wakeAt > Now(wait.real) + 1e-9) return false;
    due.push_back(std::move(wait));
    return true;
  });
  for (auto& wait : due) {
    // A coroutine resumed earlier in this loop may have stopped this one.
    if (wait.state->ended) continue;
    wait.state->hasWakeBase = true;
    wait.state->wakeBaseReal = wait.real;
    wait.state->wakeBase = wait.wakeAt;
    Resume(wait.state);
  }
}

void Scheduler::RunConditions(PhaseLists& lists) {
  if (lists.conditions.empty()) return;
  auto waits = std::exchange(lists.conditions, {});
  for (auto& wait : waits) {
    if (wait.state->ended) continue;
    // Checked before the condition is called, as the condition may use the owner.
    if (!wait.state->OwnerAlive()) {
      Stop(wait.state);
      continue;
    }
    bool met = false;
    try {
      met = wait.condition();
    } catch (...) {
      LogException("wait condition", std::current_exception());
      Stop(wait.state);
      continue;
    }
    if (met) {
      Resume(wait.state);
    } else {
      // Unmet waits go back into the live list, which may already hold new waits from coroutines
      // resumed in this loop; those are first tested here on the next run.
      lists.conditions.push_back(std::move(wait));
    }
  }
}

void Scheduler::ReportUnobserved(std::exception_ptr error) {
  if (shuttingDown_ || !error) return;
  try {
    // Rethrowing is how the type behind an exception_ptr is found, here to tell a cancellation
    // from a failure.
    std::rethrow_exception(error);
  } catch (const TaskCancelled&) {
    return;  // a cancelled task is not a failure
  } catch (...) {
  }
  if (unobservedHandler) unobservedHandler(error);
}

}  // namespace eng
