#pragma once

#include "engine/scene/event.h"
#include "engine/scene/resources.h"
#include "game/match/tn_game_state.h"

namespace game {

class LevelsBoard;
class MatchServices;
class TNLevelManager;
class TNPlayerManager;
class TNUiManager;
class TypeBlockSettings;
class TypePlayerSettings;

/// The match state machine. Setting a state stores it, raises `OnUpdateGameState` and then runs
/// the work of the state that stands after the event; a state whose work names a next state sets
/// it the same way, so every state passed through is raised once, in order. The game's buttons
/// call the operations below.
class TNGameManager : public eng::DataAsset {
 public:
  // Set by content.
  TNLevelManager* levelManager = nullptr;
  TNUiManager* uiManager = nullptr;
  TNPlayerManager* playerManager = nullptr;
  LevelsBoard* levelsBoard = nullptr;
  TypeBlockSettings* _blockSettings = nullptr;
  TypePlayerSettings* _playerSettings = nullptr;
  MatchServices* matchServices = nullptr;

  static constexpr int kMatchSeconds = 120;

  eng::Event<TNGameState> OnUpdateGameState;

  TNGameState CurrentGameState() const { return _gameState; }
  /// A value outside the enumeration throws `std::out_of_range` after the event.
  void CurrentGameState(TNGameState state);
  void SetGameState(TNGameState state) { CurrentGameState(state); }

  int LevelShop() const { return _levelShop; }
  void AddLevel() { ++_levelShop; }
  bool IsCompleteTutorial() const { return _isCompleteTutorial; }

  void StartGame() { SetGameState(TNGameState::LoadLevel); }
  void OpenLobby() { SetGameState(TNGameState::Lobby); }
  void LoadNextLevel();
  void CompleteTutorial();
  void SaveData();

 private:
  void RunWork(TNGameState state);
  void LoadGame();
  void LoadLevel();
  void Game();
  void LevelComplete();

  bool _isCompleteTutorial = false;
  TNGameState _gameState = TNGameState::Disable;
  int _levelShop = 0;
};

}  // namespace game
