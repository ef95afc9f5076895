#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

class TNLevel;
class TNLevelManager;
class TNPlayerManager;
class TNUiManager;

/// The early win. When a side's share reaches half the board it stops both sides, paints the
/// whole board for the winner ten blocks at a time and then ends the match. The first early win
/// of a match stands: later reports, a tipped board included, change nothing. Its state belongs
/// to the level instance it was reached on, so every match starts in `Game`, and the win flow
/// stops as soon as that instance is removed.
class LevelController : public eng::Component {
 public:
  enum class StateLevel { Game = 0, WaitWinPlayer = 1, WaitWinAi = 2, WinPlayer = 3, WinAi = 4 };

  // Set by content. `_uiManager` switches the joystick; `_gameUI` takes the info text and the
  // match end.
  TNPlayerManager* _playerManager = nullptr;
  TNLevelManager* _levelManager = nullptr;
  TNUiManager* _uiManager = nullptr;
  TNUiManager* _gameUI = nullptr;

  static constexpr int kBlocksPerStep = 10;

  void OnEnable() override;
  void OnDisable() override;

  StateLevel CurrentState() const { return _currentState; }
  /// Stores the state and acts on it; a value outside the enumeration throws
  /// `std::out_of_range` after it is stored.
  void CurrentState(StateLevel state);
  /// The share report: 1.0 is half the board.
  void PlayerManagerOnOnUpdatePercent(float player, float ai);

 private:
  eng::Routine WaitWinner();
  void StartWin(bool player);
  /// The instance the state belongs to is still the running match's.
  bool MatchGoesOn() const;

  StateLevel _currentState = StateLevel::Game;
  eng::Ref<TNLevel> _matchLevel;
  eng::ScopedConnection _percentConnection;
};

}  // namespace game
