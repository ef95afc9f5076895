#pragma once

#include <chrono>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

/// A time left, as the countdown hands it on: the zero date-time plus whole seconds. Listeners
/// read its minutes and seconds.
using TimerTime = std::chrono::seconds;

/// Counts down on a scene object of its own, one step a second of game time. Its events are
/// made anew by each `Init`, and lose their listeners when it is disabled.
class QuibObjectTImer : public eng::Component {
 public:
  eng::Event<> handleStartTimer;
  eng::Event<> handleCompleteTimer;
  eng::Event<TimerTime> handleTick;

  void Init(int seconds);
  void Destroy();
  void OnDisable() override;

 private:
  eng::Routine Tick();

  int _seconds = 0;
  TimerTime _currentTime{0};
};

/// Counts whole seconds of game time down. Listeners hear neither the start nor the first tick,
/// because both are raised before they are attached.
class QuibTimer {
 public:
  QuibTimer() = default;
  QuibTimer(const QuibTimer&) = delete;
  QuibTimer& operator=(const QuibTimer&) = delete;
  ~QuibTimer();

  eng::Event<> handleStartTimer;
  eng::Event<> handleEndTimer;
  eng::Event<TimerTime> handleTickTimer;

  /// Starts a new countdown; one still running is dropped without an end event.
  void StartTimer(int seconds);
  /// Drops the countdown without an event.
  void StopTimer();
  bool EnabledTimer = false;

 private:
  eng::Ref<QuibObjectTImer> _tImer;
  eng::ScopedConnection startRelay_, endRelay_, tickRelay_;
};

}  // namespace game
