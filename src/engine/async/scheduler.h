#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/async/coroutine_state.h"

namespace eng {

class Time;

/// Resumes waiting routines and tasks at their points in the frame. One belongs to each engine;
/// only the main-thread queue may be used from other threads.
class Scheduler {
 public:
  explicit Scheduler(const Time& time);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// The scheduler of the running engine. Throws when no engine exists.
  static Scheduler& Current();
  /// The running engine's scheduler, or null.
  static Scheduler* TryCurrent();

  bool OnMainThread() const { return std::this_thread::get_id() == mainThread_; }

  // Registration, called by the coroutine types and their waits.
  void Track(const std::shared_ptr<CoroutineState>& state);
  void Untrack(CoroutineState* state);
  void WaitFrames(const std::shared_ptr<CoroutineState>& state, int frames);
  void WaitYield(const std::shared_ptr<CoroutineState>& state);
  void WaitPhase(const std::shared_ptr<CoroutineState>& state, ResumePhase phase);
  void WaitSeconds(const std::shared_ptr<CoroutineState>& state, double seconds, bool real);
  void WaitUntil(const std::shared_ptr<CoroutineState>& state, std::function<bool()> condition);
  /// Any thread: resumes the coroutine in the next task phase on the main thread.
  void PostToMain(const std::shared_ptr<CoroutineState>& state);
  /// Any thread: runs the action on the main thread in the next task phase.
  void PostToMain(std::function<void()> action);

  /// Resumes the coroutine now, unless it has ended or its owner is gone (then it is stopped).
  void Resume(const std::shared_ptr<CoroutineState>& state);
  /// Ends a coroutine and the routine it waits for; a running one ends at its next wait.
  void Stop(const std::shared_ptr<CoroutineState>& state);

  // Called by the engine at the matching points of the frame.
  void RunPhase(ResumePhase phase);

  /// Failures of tasks that nobody awaited. The default handler logs them as errors.
  void ReportUnobserved(std::exception_ptr error);
  std::function<void(std::exception_ptr)> unobservedHandler;

  std::size_t liveCount() const;

 private:
  struct FrameWait {
    std::shared_ptr<CoroutineState> state;
    std::int64_t frame;
  };
  struct TimeWait {
    std::shared_ptr<CoroutineState> state;
    double wakeAt;
    bool real;
  };
  struct ConditionWait {
    std::shared_ptr<CoroutineState> state;
    std::function<bool()> condition;
  };
  struct PhaseLists {
    std::vector<FrameWait> frames;
    std::vector<TimeWait> timers;
    std::vector<ConditionWait> conditions;
    std::vector<std::shared_ptr<CoroutineState>> once;
  };

  PhaseLists& ListsFor(ResumePhase phase) { return lists_[static_cast<int>(phase)]; }
  double Now(bool real) const;
  void DrainMain();
  void RunFrames(PhaseLists& lists);
  void RunTimers(PhaseLists& lists);
  void RunConditions(PhaseLists& lists);
  void RunOnce(PhaseLists& lists);

  const Time& time_;
  std::thread::id mainThread_;
  PhaseLists lists_[4];
  std::vector<std::shared_ptr<CoroutineState>> yields_;
  mutable std::mutex mainMutex_;
  std::vector<std::shared_ptr<CoroutineState>> mainStates_;
  std::vector<std::function<void()>> mainActions_;
  mutable std::mutex liveMutex_;
  std::unordered_map<CoroutineState*, std::weak_ptr<CoroutineState>> live_;
  bool shuttingDown_ = false;
};

}  // namespace eng
