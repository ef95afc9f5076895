/*
 * Runs a side's payout as a chain: the timer's end calls AddResources, which pays and starts the
 * timer again. Init has to come before StartAlive, which does nothing without a timer.
 */
#include "game/board/tn_player_controller.h"

#include "game/board/player.h"
#include "game/levels_board.h"

namespace game {

void TNPlayerController::Init() {
  if (currentPlayer) currentPlayer->Init(*this);
  // Drops the old subscription and timer first, so a repeated Init leaves one payout running.
  _payout.Disconnect();
  if (_timer) _timer->StopTimer();
  _timer = std::make_unique<QuibTimer>();
  _payout = _timer->handleEndTimer.Subscribe([this] { AddResources(); });
}

void TNPlayerController::StartAlive() {
  if (_timer) _timer->StartTimer(_speedGiveResources);
}

void TNPlayerController::StopAlive() {
  if (_timer && _timer->EnabledTimer) _timer->StopTimer();
  if (currentPlayer) currentPlayer->ClearBlock();
}

void TNPlayerController::AddResources() {
  int gain = currentPlayer ? currentPlayer->AddResources() : 0;
  if (_levelsBoard) _levelsBoard->AddMoney(gain);
  if (_timer) _timer->StartTimer(_speedGiveResources);
}

}  // namespace game
