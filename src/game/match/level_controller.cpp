/*
 * Turns share reports into an early win in three stages. A report of 1.0 or more while the state
 * is `Game` sets a waiting state; that state's work stops play and starts `WaitWinner`; the
 * routine paints, waits and sets the final state, which tells `_gameUI` the match is over.
 * `_currentState` and `_matchLevel` link the stages, so the routine reads them again after its
 * waits.
 */
#include "game/match/level_controller.h"

#include <stdexcept>

#include "engine/async/waits.h"
#include "game/board/block.h"
#include "game/board/tn_player_manager.h"
#include "game/level/tn_level.h"
#include "game/level/tn_level_manager.h"
#include "game/ui/tn_ui_manager.h"

namespace game {
namespace {
// One wait covers `kBlocksPerStep` blocks, so 200 blocks take 20 waits, about 2 seconds.
constexpr double kPaintStepSeconds = 0.1;
constexpr int kSecondsBeforeEnd = 4;
}  // namespace

void LevelController::OnEnable() {
  if (!_playerManager) return;
  _percentConnection = _playerManager->OnUpdatePercent.Subscribe(
      *this, [this](float player, float ai) { PlayerManagerOnOnUpdatePercent(player, ai); });
}

void LevelController::OnDisable() { _percentConnection.Disconnect(); }

void LevelController::CurrentState(StateLevel state) {
  // Stored before the work because `WaitWinner` reads it to choose the painter.
  _currentState = state;
  switch (state) {
    case StateLevel::Game:
      if (_gameUI) _gameUI->SetTextInfoGame("");
      // `_matchLevel` may already name the new instance, so a leftover routine would pass
      // `MatchGoesOn` again; this stops it.
      StopAllRoutines();
      return;
    case StateLevel::WaitWinPlayer: StartWin(true); return;
    case StateLevel::WaitWinAi: StartWin(false); return;
    case StateLevel::WinPlayer:
    case StateLevel::WinAi:
      if (_gameUI) _gameUI->LevelTimeCompleted();
      return;
  }
  throw std::out_of_range("early-win state out of range");
}

void LevelController::PlayerManagerOnOnUpdatePercent(float player, float ai) {
  TNLevel* level = _levelManager ? _levelManager->CurrentLoadLevel() : nullptr;
  if (_matchLevel.Get() != level) {
    _matchLevel = level;
    CurrentState(StateLevel::Game);
  }
  if (_currentState != StateLevel::Game) return;
  // The player is tested first, so reports of 1.0 and 1.0 go to the player.
  if (player >= 1.0f) {
    CurrentState(StateLevel::WaitWinPlayer);
  } else if (ai >= 1.0f) {
    CurrentState(StateLevel::WaitWinAi);
  }
}

void LevelController::StartWin(bool player) {
  if (_uiManager) _uiManager->SetStateJoystick(false);
  if (TNLevel* level = _matchLevel.Get(); level && player) level->PlayParticles();
  if (_playerManager) {
    _playerManager->SetStatePlayer(false);
    _playerManager->SetStateAI(false);
  }
  StartRoutine(WaitWinner());
  if (_levelManager && _playerManager) _levelManager->LevelComplete(_playerManager->GetPlayerFromId(player ? 0 : 1));
}

bool LevelController::MatchGoesOn() const {
  return _matchLevel && _levelManager && _levelManager->HaveLoadLevel() &&
         _levelManager->CurrentLoadLevel() == _matchLevel.Get();
}

eng::Routine LevelController::WaitWinner() {
  co_await eng::Seconds{1};
  // With 25 blocks the waits fall before blocks 0, 10 and 20. The size is read afresh on each
  // pass.
  for (std::size_t i = 0; MatchGoesOn() && i < _matchLevel->CurrentBlocks().size(); ++i) {
    if (i % kBlocksPerStep == 0) {
      co_await eng::Seconds{kPaintStepSeconds};
      // The level can go away during the wait, and the next line dereferences it.
      if (!MatchGoesOn()) co_return;
    }
    Block* block = _matchLevel->CurrentBlocks()[i].Get();
    // Any state but the two waiting ones gives -1, and nothing is painted.
    int side = _currentState == StateLevel::WaitWinPlayer ? 0 : _currentState == StateLevel::WaitWinAi ? 1 : -1;
    TNPlayerController* winner = side >= 0 && _playerManager ? _playerManager->GetPlayerFromId(side) : nullptr;
    if (block && winner) block->PaintBlock(*winner);
  }
  for (int second = 0; second < kSecondsBeforeEnd; ++second) {
    if (!MatchGoesOn()) co_return;
    co_await eng::Seconds{1};
  }
  if (!MatchGoesOn()) co_return;
  if (_currentState == StateLevel::WaitWinAi) {
    CurrentState(StateLevel::WinAi);
  } else if (_currentState == StateLevel::WaitWinPlayer) {
    CurrentState(StateLevel::WinPlayer);
  }
  co_await eng::Seconds{1};
}

}  // namespace game
