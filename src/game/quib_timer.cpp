/*
 * Runs each countdown on a fresh scene object and relays its events, so listeners of `QuibTimer`
 * stay attached from one countdown to the next.
 */
#include "game/quib_timer.h"

#include "engine/async/waits.h"
#include "engine/engine.h"

namespace game {

void QuibObjectTImer::Init(int seconds) {
  _seconds = seconds;
  handleStartTimer = {};
  handleCompleteTimer = {};
  handleTick = {};
  StartRoutine(Tick());
}

eng::Routine QuibObjectTImer::Tick() {
  handleStartTimer.Raise();
  // The count drops before the tick: 3 seconds give ticks of 2, 1 and 0, and completion comes one
  // second after the last.
  while (_seconds > 0) {
    --_seconds;
    _currentTime = TimerTime(_seconds);
    handleTick.Raise(_currentTime);
    co_await eng::Seconds{1.0};
  }
  handleCompleteTimer.Raise();
}

void QuibObjectTImer::Destroy() { eng::Destroy(object()); }

void QuibObjectTImer::OnDisable() {
  StopAllRoutines();
  handleStartTimer.Clear();
  handleCompleteTimer.Clear();
  handleTick.Clear();
}

QuibTimer::~QuibTimer() = default;

void QuibTimer::StartTimer(int seconds) {
  EnabledTimer = true;
  if (_tImer) _tImer->Destroy();
  auto& object = eng::engine().CreateObject("Timer");
  auto& timer = object.AddComponent<QuibObjectTImer>();
  _tImer = timer;
  timer.Init(seconds);
  // The relays come after `Init` because it replaces the events and would drop earlier listeners.
  startRelay_ = timer.handleStartTimer.Subscribe([this] { handleStartTimer.Raise(); });
  endRelay_ = timer.handleCompleteTimer.Subscribe([this] { handleEndTimer.Raise(); });
  tickRelay_ = timer.handleTick.Subscribe([this](TimerTime left) { handleTickTimer.Raise(left); });
}

void QuibTimer::StopTimer() {
  EnabledTimer = false;
  if (_tImer) _tImer->Destroy();
}

}  // namespace game
