#pragma once

#include <deque>
#include <string_view>

#include "core/base/quib_singleton.h"
#include "engine/async/routine.h"

namespace core {

/// Runs queued routines strictly one after another; each starts as soon as the one before it
/// has ended, failed or not. The loop ends for good once the type is closing.
class QuibCoroutineQueue : public QuibSingleton<QuibCoroutineQueue> {
 public:
  static constexpr std::string_view kFullName = "Quib.QuibCore.Scripts.QuibAsync.QuibCoroutineQueue";

  void OnCreate() override;
  void AddCoroutine(eng::Routine routine) { _coroutineQueue.push_back(std::move(routine)); }
  std::size_t queued() const { return _coroutineQueue.size(); }

 private:
  eng::Routine CoroutineLoop();
  std::deque<eng::Routine> _coroutineQueue;
};

}  // namespace core
