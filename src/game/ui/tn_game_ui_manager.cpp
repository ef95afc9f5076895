/*
 * Stands between the match logic and the game canvas: what it is handed goes on to the canvas made
 * in `Init`, and is dropped while there is none. Three subscriptions drive the rest: clock ticks
 * rewrite the time text, the clock's end asks the game manager for the LevelComplete state, and a
 * state change switches the windows and may fill the cards or stop the clock. `Init` has to run
 * before `StartLevel`, because it makes the clock that `StartLevel` starts.
 */
#include "game/ui/tn_game_ui_manager.h"

#include "engine/engine.h"
#include "game/aim/joystick_virtual.h"
#include "game/levels_board.h"
#include "game/match/tn_game_manager.h"
#include "game/ui/player_names.h"
#include "game/ui/quib_format_number.h"
#include "game/ui/tn_game_ui.h"

namespace game {

TNGameUiManager::~TNGameUiManager() = default;

// Needs `_gameUi` and `gameManager` set, as both are dereferenced here. The connections are kept
// in members because a scoped connection ends when its holder does.
void TNGameUiManager::Init() {
  auto& canvas = eng::engine().Instantiate(*_gameUi);
  canvas.SetName("GameUi");
  _currentGameUi = canvas.GetComponent<TNGameUI>();
  _timer = std::make_unique<QuibTimer>();
  _tickListener = _timer->handleTickTimer.Subscribe([this](TimerTime left) { UpdateTime(left); });
  _endListener = _timer->handleEndTimer.Subscribe([this] { LevelTimeCompleted(); });
  _stateListener =
      gameManager->OnUpdateGameState.Subscribe([this](TNGameState state) { GameManagerOnOnUpdateGameState(state); });
}

void TNGameUiManager::GameManagerOnOnUpdateGameState(TNGameState state) {
  if (_currentGameUi) _currentGameUi->UpdateGameState(state);
  // The cards are filled on the Game state alone, after the canvas has switched its windows. The
  // rival's name and flag are asked for anew each time.
  if (state == TNGameState::Game && playerNames) {
    SetDataPlayer(playerNames->PlayerName(), playerNames->flags.at(0));
    const std::string& rival = playerNames->RandomName();
    SetDataBot(rival, playerNames->RandomFlag());
  }
  // A match can end with time left, so the clock is stopped here and does not run on behind the
  // result window.
  if (state == TNGameState::LevelComplete && _timer) _timer->StopTimer();
}

void TNGameUiManager::SetDataPlayer(const std::string& nick, const eng::ui::Sprite& flag) {
  if (_currentGameUi && levelBoard) _currentGameUi->SetDataPlayer(nick, flag, levelBoard->CurrentExperiencePlayer());
}

void TNGameUiManager::SetDataBot(const std::string& nick, const eng::ui::Sprite& flag) {
  if (!_currentGameUi || !levelBoard) return;
  // The upper bound is exclusive: with 40 points on the ladder the rival shows 42 to 54.
  _currentGameUi->SetDataBot(nick, flag, levelBoard->CurrentExperiencePlayer() + eng::engine().random().Range(2, 15));
}

void TNGameUiManager::StartLevel(int seconds) {
  _timer->StartTimer(seconds);
  // Writes the full time at once, so the text does not depend on when the first tick comes.
  UpdateTime(TimerTime(seconds));
}

void TNGameUiManager::UpdateTime(TimerTime left) {
  const auto count = left.count();
  if (_currentGameUi) _currentGameUi->SetLevelTime(FormatClock(count));
}

void TNGameUiManager::LevelTimeCompleted() {
  // Setting LevelComplete a second time would run the end of the match again for a match that is
  // already over.
  if (gameManager->CurrentGameState() != TNGameState::LevelComplete) {
    gameManager->SetGameState(TNGameState::LevelComplete);
  }
}

void TNGameUiManager::SetStateJoystick(bool enabled) {
  if (_currentGameUi) _currentGameUi->SetStateJoystick(enabled);
}

JoystickVirtual* TNGameUiManager::GetJoystickVirtual() {
  // Null while there is no canvas or its joystick is unset, so callers have to check the result.
  return _currentGameUi ? _currentGameUi->joystick.Get() : nullptr;
}

void TNGameUiManager::ShowLevelGameWindow(int level) {
  if (_currentGameUi) _currentGameUi->SetCurrentLevelWindowGame(level);
}
void TNGameUiManager::ShowStatistic(float player, float ai) {
  if (_currentGameUi) _currentGameUi->ShowStatistic(player, ai);
}
void TNGameUiManager::AddExperience(int count, StateAddExperience state) {
  if (_currentGameUi) _currentGameUi->AddExperience(count, state);
}
void TNGameUiManager::SetProgressReload(float progress) {
  if (_currentGameUi) _currentGameUi->SetProgressReload(progress);
}
void TNGameUiManager::UpdateCountBlock(int player, int ai, int total) {
  if (_currentGameUi) _currentGameUi->UpdateCountBlock(player, ai, total);
}
void TNGameUiManager::SetTextInfoGame(const std::string& text) {
  if (_currentGameUi) _currentGameUi->SetTextInfoGame(text);
}
void TNGameUiManager::ShowCountGold(int gold) {
  if (_currentGameUi) _currentGameUi->ShowCurrentGold(gold);
}

void TNGameUiManager::ShowShop() {
  if (_currentGameUi) _currentGameUi->SetStateWindowShop(true);
}
void TNGameUiManager::HideShop() {
  if (_currentGameUi) _currentGameUi->SetStateWindowShop(false);
}
void TNGameUiManager::ShowPercent(float player, float ai) {
  if (_currentGameUi) _currentGameUi->SetProgress(player, ai);
}
void TNGameUiManager::ShotTextAddGold(int count, eng::Vec2 position) {
  if (_currentGameUi) _currentGameUi->ShowTextAddGold(count, position);
}

}  // namespace game
