/*
 * Runs the shop clock and the bought abilities. Each entry has a slot in _running at the same
 * index, filled from its purchase until its ability ends. The clock's end buys a random entry and
 * closes the window, which raises the price; each purchase starts a routine that counts down and
 * ends the ability. OnCreate must run first, as it sizes the slots and makes the clock.
 */
#include "game/ui/tn_ability_shop.h"

#include <fmt/format.h>

#include "engine/async/waits.h"
#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/button.h"
#include "game/board/player.h"
#include "game/match/tn_game_manager.h"

namespace game {
namespace {

std::string Clock(long long seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

}  // namespace

void TNAbilityShop::OnCreate() {
  // Sized once: an entry added later would have no slot, and IsBuy would throw for it.
  _running.assign(entries.size(), nullptr);
  _timer = std::make_unique<QuibTimer>();
  _tick = _timer->handleTickTimer.Subscribe([this](TimerTime left) { ShowTimeLeft(left); });
  // A random pick that is still locked buys nothing, and the shop closes all the same.
  _end = _timer->handleEndTimer.Subscribe([this] {
    if (!entries.empty())
      Click(static_cast<std::size_t>(eng::engine().random().Range(0, static_cast<int>(entries.size()))));
    HideShop();
  });
  if (!gameManager) return;
  _state = gameManager->OnUpdateGameState.Subscribe([this](TNGameState state) {
    // A shop still open when the match ends closes without buying anything.
    if (state == TNGameState::LevelComplete && _windowShop && _windowShop->activeSelf()) HideShop();
    if (state == TNGameState::LoadLevel) EndAllAbilities();
  });
}

void TNAbilityShop::OnDestroy() { EndAllAbilities(); }

void TNAbilityShop::OnFrame() {
  const bool affordable = currentPlayer && currentPlayer->Resources() >= Cost();
  if (_buttonShop) _buttonShop->interactable = affordable;
  if (_buttonShopLook) _buttonShopLook->alpha = affordable ? 1.0f : 0.5f;
}

int TNAbilityShop::Cost() const { return 100 + 200 * (gameManager ? gameManager->LevelShop() : 0); }

void TNAbilityShop::ShowShop() {
  if (_windowShop) _windowShop->SetActive(true);
  for (auto& entry : entries) {
    if (entry._textCostAbility) entry._textCostAbility->SetText(fmt::format("{}", Cost()));
  }
  _timer->StartTimer(_shopSeconds);
  ShowTimeLeft(TimerTime(_shopSeconds));
}

void TNAbilityShop::HideShop() {
  if (_windowShop) _windowShop->SetActive(false);
  if (_timer->EnabledTimer) _timer->StopTimer();
  if (gameManager) gameManager->AddLevel();
}

void TNAbilityShop::Click(std::size_t index) {
  if (index >= entries.size() || IsBuy(index)) return;
  // The gold is taken without a balance check, as the match allows a debt.
  if (currentPlayer) currentPlayer->RemoveResources(Cost());
  auto& entry = entries[index];
  if (entry._iconsIsBuy) entry._iconsIsBuy->SetActive(true);
  if (entry.ability.handleStartAbility) entry.ability.handleStartAbility();
  _running[index] = std::make_shared<eng::RoutineHandle>(StartRoutine(RunAbility(index)));
}

eng::Routine TNAbilityShop::RunAbility(std::size_t index) {
  auto& entry = entries[index];
  // Each step shows the seconds left after it: a timeJob of 10 starts at 00:09 and shows 00:00
  // during the last second.
  for (int left = static_cast<int>(entry.ability.timeJob); left > 0; --left) {
    if (entry._textTimer) entry._textTimer->SetText(Clock(left - 1));
    co_await eng::Seconds{1.0};
  }
  EndAbility(index, false);
}

void TNAbilityShop::EndAbility(std::size_t index, bool stop) {
  // An empty slot means nothing is running here, so the end action runs at most once per purchase.
  if (!_running.at(index)) return;
  // The slot is emptied before the end action, so a nested call returns at the check above, while
  // the local pointer keeps the handle for the stop below.
  auto running = std::move(_running[index]);
  auto& entry = entries[index];
  if (entry.ability.handleEndAbility) entry.ability.handleEndAbility();
  if (entry._iconsIsBuy) entry._iconsIsBuy->SetActive(false);
  // Only an outside caller stops the routine; one that ran to its end passes false and does not
  // stop itself.
  if (stop && running->running()) StopRoutine(*running);
}

void TNAbilityShop::EndAllAbilities() {
  for (std::size_t i = 0; i < _running.size(); ++i) EndAbility(i, true);
}

void TNAbilityShop::ShowTimeLeft(TimerTime left) {
  if (_textTimerShop) _textTimerShop->SetText(Clock(left.count()));
}

}  // namespace game
