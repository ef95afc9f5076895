#pragma once

#include <functional>
#include <string_view>

#include "core/base/quib_singleton.h"
#include "engine/async/routine.h"

namespace core {

/// What a delayed action waits for before it runs.
struct QuibWait {
  enum class Kind { EndOfFrame, FixedStep, Seconds };
  Kind kind = Kind::EndOfFrame;
  double seconds = 0;
};

/// The persistent host of framework routines, so that code without an object of its own can
/// run routines that survive scene changes.
class QuibCoroutines : public QuibSingleton<QuibCoroutines> {
 public:
  static constexpr std::string_view kFullName = "Quib.QuibCore.Scripts.QuibAsync.QuibCoroutines";

  eng::RoutineHandle RunRoutine(eng::Routine routine) { return StartRoutine(std::move(routine)); }
  void Stop(const eng::RoutineHandle& routine) { StopRoutine(routine); }
  eng::RoutineHandle StartInstruction(QuibWait wait, std::function<void()> action);
  static eng::Routine RunActionAfterInstruction(QuibWait wait, std::function<void()> action);
};

}  // namespace core
