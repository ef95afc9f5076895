/*
 * Drives a match from set-up to result, with each state's work calling the managers in a fixed
 * order. States that pass on do so from inside their own work, so the calls nest: unless a
 * listener steps in, setting `Disable` returns only after `LoadGame` and `Lobby` have run. Work
 * therefore sets the next state last, when its own set-up is complete. Each manager pointer is
 * checked before use, and a missing one skips just its own steps.
 */
#include "game/match/tn_game_manager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_data.h"
#include "game/aim/tn_weapon_controller.h"
#include "game/board/tn_player_manager.h"
#include "game/level/tn_level_manager.h"
#include "game/level/type_block_settings.h"
#include "game/levels_board.h"
#include "game/match/match_services.h"
#include "game/ui/tn_ui_manager.h"
#include "game/weapon/type_player_settings.h"

namespace game {
namespace {
constexpr const char* kTutorialKey = "Lm_Tutorial";
constexpr int kAttempt = 1;

/// The share truncated toward zero; not a number (a board without blocks) scores 0.
int ScoreOf(float share) {
  if (!std::isfinite(share)) return 0;
  // A share is at most 2 (the whole board); the bound only keeps the conversion defined.
  constexpr float kHighest = 1e9f;
  // The fraction is dropped, not rounded: a share of 0.99 scores 0 and 1.4 scores 1.
  return static_cast<int>(std::clamp(share, 0.0f, kHighest));
}
}  // namespace

void TNGameManager::CurrentGameState(TNGameState state) {
  _gameState = state;
  OnUpdateGameState.Raise(state);
  RunWork(_gameState);
}

void TNGameManager::RunWork(TNGameState state) {
  switch (state) {
    case TNGameState::Disable: SetGameState(TNGameState::LoadGame); return;
    case TNGameState::LoadGame: LoadGame(); return;
    case TNGameState::Lobby:
      if (levelManager) levelManager->LoanNextLevel();
      return;
    case TNGameState::LoadLevel: LoadLevel(); return;
    case TNGameState::Game: Game(); return;
    case TNGameState::Tutorial:
    case TNGameState::LevelFail: return;
    case TNGameState::LevelComplete: LevelComplete(); return;
  }
  // Every enumerator returns above, so only a value cast from outside the enumeration gets here.
  throw std::out_of_range("match state out of range");
}

void TNGameManager::LoadGame() {
  if (_playerSettings) _playerSettings->SetState(Weapon::TypeWeapon::Human);
  if (_blockSettings) _blockSettings->UpdateState(Block::TypeBlock::Boing);
  // The default of false sends a player with no saved flag through the tutorial.
  _isCompleteTutorial = eng::engine().Get<eng::SaveData>().GetBool(kTutorialKey, false);
  if (levelsBoard) levelsBoard->Init();
  if (uiManager) uiManager->Init();
  SetGameState(TNGameState::Lobby);
}

void TNGameManager::LoadLevel() {
  _levelShop = 0;
  if (playerManager) playerManager->Init();
  eng::Transform* player = playerManager ? playerManager->GetPlayer() : nullptr;
  // The weapon controller is looked for on the player's first child only; the count check guards
  // `GetChild(0)`.
  if (player && player->childCount() > 0 && uiManager) {
    if (auto* shooting = player->GetChild(0).object().GetComponent<TNWeaponController>()) {
      shooting->InitJoystick(uiManager->GetJoystickVirtual());
    }
  }
  if (levelManager) levelManager->Init();
  int level = levelManager ? levelManager->CurrentLevel() : 0;
  if (uiManager) {
    // Level 0 is shown as 1; the clamped sum keeps the highest int from overflowing.
    uiManager->ShowLevelGameWindow(LevelsBoard::AddClamped(level, 1));
    uiManager->StartLevel(kMatchSeconds);
  }
  SetGameState(TNGameState::Game);
}

// Runs twice in a match that opens the tutorial. The first pass spawns the players, holds both
// sides still and passes on to `Tutorial`; `CompleteTutorial` then sets `Game` again, and the
// second pass starts play and reports the level start.
void TNGameManager::Game() {
  if (levelManager) levelManager->SpawnPlayers();
  bool play = _isCompleteTutorial;
  if (play) {
    if (uiManager) uiManager->SetStateJoystick(true);
    if (matchServices) matchServices->LevelStart(levelManager ? levelManager->CurrentLevel() : 0, kAttempt);
    if (playerManager) playerManager->StartAlive();
  }
  if (playerManager) {
    playerManager->SetStatePlayer(play);
    playerManager->SetStateAI(play);
  }
  if (!play) SetGameState(TNGameState::Tutorial);
}

void TNGameManager::LevelComplete() {
  if (levelManager) levelManager->UploadCurrentLevel();
  // Without a player manager both shares stay 0, which the tie rule below makes a win with score
  // 0.
  float player = 0;
  float ai = 0;
  if (playerManager) {
    playerManager->PausePlayer();
    playerManager->SetStatePlayer(false);
    playerManager->SetStateAI(false);
    player = playerManager->PercentPlayer();
    ai = playerManager->PercentAI();
  }
  if (uiManager) uiManager->ShowStatistic(player, ai);
  if (matchServices) matchServices->ShowInterstitialAdsAfterEndLevel();
  auto& random = eng::engine().random();
  int level = levelManager ? levelManager->CurrentLevel() : 0;
  // A tie counts as a win.
  if (player >= ai) {
    if (uiManager) uiManager->AddExperience(random.Range(10, 35), StateAddExperience::Add);
    if (matchServices) matchServices->LevelComplete(level, kAttempt, ScoreOf(player));
  } else {
    // The amount stays positive for a loss too; the second argument carries the direction.
    if (uiManager) uiManager->AddExperience(random.Range(4, 10), StateAddExperience::Remove);
    if (matchServices) matchServices->LevelFail(level, kAttempt, ScoreOf(player));
  }
}

void TNGameManager::LoadNextLevel() {
  // The level is moved on first because the work of `LoadLevel` initialises the level manager and
  // reads its current level.
  if (levelManager) levelManager->LoanNextLevel();
  SetGameState(TNGameState::LoadLevel);
}

void TNGameManager::CompleteTutorial() {
  // Must be set before the state, or `Game` would go straight back to `Tutorial`.
  _isCompleteTutorial = true;
  eng::engine().Get<eng::SaveData>().SetBool(kTutorialKey, true);
  SetGameState(TNGameState::Game);
}

void TNGameManager::SaveData() {
  if (levelsBoard) levelsBoard->SaveData();
}

}  // namespace game
