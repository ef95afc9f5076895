/*
 * Passes two scene callbacks on, doing nothing without a manager; resuming from a pause saves
 * nothing.
 */
#include "game/match/tn_game_loader.h"

#include "game/levels_board.h"
#include "game/match/tn_game_manager.h"

namespace game {

void TNGameLoader::OnStart() {
  if (gameManager) gameManager->CurrentGameState(TNGameState::Disable);
}

void TNGameLoader::OnPause(bool paused) {
  if (paused && gameManager && gameManager->levelsBoard) gameManager->levelsBoard->SaveData();
}

}  // namespace game
