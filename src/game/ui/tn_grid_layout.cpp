/*
 * Keeps running countdowns in a vector whose order decides their places: an entry's index picks
 * its slot, and each frame eases it there. When a countdown completes, the easing pauses, the
 * entry is erased after a delay, and the later ones move up because their indices have dropped.
 */
#include "game/ui/tn_grid_layout.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/scene/scene_object.h"
#include "game/ui/element_position.h"
#include "game/ui/tn_ability_timer.h"

namespace game {

void TNGridLayout::OnStart() {
  _positions.clear();
  // These four slots keep the step read here; a later change of `_offsetY` reaches only the slots
  // that `Slot` computes itself. With 125, index 2 lies at -250 and index 5 at -625.
  for (int i = 0; i < 4; ++i) _positions.emplace_back(0, -_offsetY * static_cast<float>(i), 0);
}

eng::Vec3 TNGridLayout::Slot(std::size_t index) const {
  if (index < _positions.size()) return _positions[index];
  return {0, -_offsetY * static_cast<float>(index), 0};
}

void TNGridLayout::AddAbility(TNAbilityTimer& timer) {
  timer.transform().SetParent(&transform(), false);
  // The size before the insertion is the new entry's index, so it starts in its own row, 250 to
  // the right, and slides in sideways.
  SetElementPosition(timer, {250, -_offsetY * static_cast<float>(_timers.size()), 0});
  Listed listed{timer, {}};
  listed.completed = timer.handleCompleteAbility.Subscribe([this](TNAbilityTimer& ended) { RemoveAbility(ended); });
  _timers.push_back(std::move(listed));
  _showAnimation = true;
}

void TNGridLayout::OnFrame() {
  if (!_showAnimation) return;
  for (std::size_t i = 0; i < _timers.size(); ++i) {
    auto& timer = _timers[i].timer;
    if (!timer) continue;
    EaseElementToward(*timer, Slot(i));
    timer->transform().SetLocalScale(eng::Vec3(1));
  }
}

void TNGridLayout::RemoveAbility(TNAbilityTimer& timer) {
  _showAnimation = false;
  if (_isEnabledObject) StartRoutine(DropAfterDelay(timer));
}

eng::Routine TNGridLayout::DropAfterDelay(eng::Ref<TNAbilityTimer> timer) {
  // Kept only to compare addresses after the wait; it is not dereferenced, as the countdown may be
  // gone by then.
  const TNAbilityTimer* ended = timer.Get();
  co_await eng::Seconds{0.3};
  Drop(ended);
  _showAnimation = true;
}

void TNGridLayout::Drop(const TNAbilityTimer* timer) {
  std::erase_if(_timers, [timer](const Listed& listed) { return !listed.timer || listed.timer.Get() == timer; });
}

void TNGridLayout::RemoveAllAbility() {
  auto listed = std::move(_timers);
  _timers.clear();
  for (auto& entry : listed) {
    // Disconnected before the ability is ended, so its completion cannot come back into
    // `RemoveAbility` and start a delayed drop.
    entry.completed.Disconnect();
    if (entry.timer && entry.timer->Running()) entry.timer->RemoveAbility();
  }
}

}  // namespace game
