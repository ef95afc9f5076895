#pragma once

#include <coroutine>
#include <memory>

#include "engine/scene/ref.h"

namespace eng {

class SceneObject;

/// Where a waiting coroutine is resumed in the frame.
enum class ResumePhase { Tasks, Routines, FixedStep, EndOfFrame };

enum class CoroutineKind { Routine, Task };

/// What the scheduler knows of one coroutine frame. The frame itself is destroyed when the
/// coroutine ends or is stopped; this record outlives it so that stale wait entries see `ended`.
struct CoroutineState {
  std::coroutine_handle<> handle;
  CoroutineKind kind = CoroutineKind::Task;
  std::weak_ptr<Life> owner;
  bool ownerTracked = false;
  bool running = false;
  bool ended = false;
  bool stopRequested = false;
  /// The routine this one waits for, stopped with it.
  std::shared_ptr<CoroutineState> child;
  /// True while a routine starts the routine it waits for, which may end inside that call.
  bool startingChild = false;
  /// Set when a timed wait resumed the coroutine: the next timed wait counts from here, so
  /// back-to-back waits do not drift with the frame time.
  bool hasWakeBase = false;
  bool wakeBaseReal = false;
  double wakeBase = 0;

  bool OwnerAlive() const {
    if (!ownerTracked) return true;
    auto life = owner.lock();
    return life && life->alive;
  }
  ResumePhase FramePhase() const { return kind == CoroutineKind::Routine ? ResumePhase::Routines : ResumePhase::Tasks; }
};

}  // namespace eng
