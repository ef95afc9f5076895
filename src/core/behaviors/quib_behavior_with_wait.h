#pragma once

#include "core/base/quib_singleton.h"
#include "core/startup/quib_game_core.h"
#include "engine/async/task.h"
#include "engine/async/waits.h"

namespace core {

/// The base of components whose enable and disable work must wait until the framework has
/// started and the singleton T exists. Waits poll every 5 ms of game time without a limit;
/// a newer enable replaces an older enable wait, so `QuibOnEnable` runs at most once for the
/// latest enable. A subclass that overrides `OnEnable` or `OnDisable` calls this base's first.
template <typename T>
class QuibBehaviorWithWait : public eng::Component {
 public:
  void OnEnable() override {
    BehaviorDisabled = false;
    WaitToEnable(++enableWaits_);
  }
  void OnDisable() override {
    BehaviorDisabled = true;
    WaitToDisable();
  }
  bool IsDisabled() const { return BehaviorDisabled || !activeAndEnabled(); }

 protected:
  virtual void QuibOnEnable() = 0;
  virtual void QuibOnDisable() = 0;
  bool BehaviorDisabled = false;

 private:
  static constexpr double kPoll = 0.005;

  bool EnableWaitOver(int wait) const { return IsDisabled() || wait != enableWaits_; }

  eng::Task<> WaitToEnable(int wait) {
    while (QuibGameCore::State() != QuibGameCore::CoreState::LoadedAllSystems) {
      co_await eng::Seconds{kPoll};
      if (EnableWaitOver(wait)) co_return;
    }
    while (!QuibSingleton<T>::HasInstance()) {
      co_await eng::Seconds{kPoll};
      if (EnableWaitOver(wait)) co_return;
    }
    if (!EnableWaitOver(wait)) QuibOnEnable();
  }

  eng::Task<> WaitToDisable() {
    while (QuibGameCore::State() != QuibGameCore::CoreState::LoadedAllSystems) {
      co_await eng::Seconds{kPoll};
      if (!BehaviorDisabled) co_return;
    }
    if (QuibSingleton<T>::HasInstance()) QuibOnDisable();
  }

  int enableWaits_ = 0;
};

}  // namespace core
