#include "game/ui/tn_game_ui_manager.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "game/aim/joystick_virtual.h"
#include "game/levels_board.h"
#include "game/match/tn_game_manager.h"
#include "game/ui/player_names.h"
#include "game/ui/tn_game_ui.h"

namespace game {

TNGameUiManager::~TNGameUiManager() = default;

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
  if (state == TNGameState::Game && _currentGameUi && playerNames && levelBoard) {
    const int experience = levelBoard->CurrentExperiencePlayer();
    _currentGameUi->SetDataPlayer(playerNames->PlayerName(), playerNames->flags.at(0), experience);
    const std::string& rival = playerNames->RandomName();
    const eng::ui::Sprite& flag = playerNames->RandomFlag();
    _currentGameUi->SetDataBot(rival, flag, experience + eng::engine().random().Range(2, 15));
  }
  if (state == TNGameState::LevelComplete && _timer) _timer->StopTimer();
}

void TNGameUiManager::StartLevel(int seconds) {
  _timer->StartTimer(seconds);
  UpdateTime(TimerTime(seconds));
}

void TNGameUiManager::UpdateTime(TimerTime left) {
  const auto count = left.count();
  if (_currentGameUi) _currentGameUi->SetLevelTime(fmt::format("{:02}:{:02}", count / 60, count % 60));
}

void TNGameUiManager::LevelTimeCompleted() {
  if (gameManager->CurrentGameState() != TNGameState::LevelComplete) {
    gameManager->SetGameState(TNGameState::LevelComplete);
  }
}

void TNGameUiManager::SetStateJoystick(bool enabled) {
  if (auto* joystick = GetJoystickVirtual()) joystick->SetEnabled(enabled);
}

JoystickVirtual* TNGameUiManager::GetJoystickVirtual() {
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

}  // namespace game
