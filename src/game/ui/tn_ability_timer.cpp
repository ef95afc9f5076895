#include "game/ui/tn_ability_timer.h"

#include "engine/async/waits.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text/label.h"
#include "game/ui/element_position.h"
#include "game/ui/quib_format_number.h"
#include "game/ui/tn_ability.h"

namespace game {

void TNAbilityTimer::Init(TNAbility& ability) {
  _currentAbility = ability;
  _tickCount = static_cast<int>(ability.timeJob);
  if (imageIcon) imageIcon->sprite = ability.icons;
  ability.handleStartAbility.Raise();
  _tick = StartRoutine(Tick());
}

eng::Routine TNAbilityTimer::Tick() {
  while (true) {
    if (_tickCount <= 0) {
      End(false);
      co_return;
    }
    --_tickCount;
    if (textTimer) textTimer->SetText(FormatClock(_tickCount));
    co_await eng::Seconds{1.0};
  }
}

void TNAbilityTimer::RemoveAbility() { End(true); }

void TNAbilityTimer::End(bool stopTick) {
  if (_removeAbility) return;
  // The ability may be gone already, when its owner leaves before the countdown does.
  if (TNAbility* ability = std::exchange(_currentAbility, nullptr).Get()) {
    ability->handleEndAbility.Raise();
    ability->EnableIcon();
  }
  handleCompleteAbility.Raise(*this);
  _removeAbility = true;
  if (stopTick && _tick.running()) StopRoutine(_tick);
  eng::engine().Destroy(object(), 2);
}

eng::Vec3 TNAbilityTimer::EndPosition() const {
  const eng::Vec3 at = ElementPosition(*this);
  return {300, at.y, at.z};
}

void TNAbilityTimer::OnFrame() {
  if (_removeAbility) EaseElementToward(*this, EndPosition());
}

// Switched off (its window closes at a match end): the ability ends, and so does the countdown,
// which would otherwise stay for good under the column.
void TNAbilityTimer::OnDisable() { End(true); }

}  // namespace game
