#include "game/ui/tn_game_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/async/waits.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/text_field.h"
#include "game/aim/joystick_virtual.h"
#include "game/levels_board.h"
#include "game/match/tn_game_manager.h"
#include "game/ui/player_names.h"
#include "game/ui/quib_format_number.h"

namespace game {
namespace {

void Show(eng::Ref<eng::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Write(eng::Ref<eng::ui::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

/// A name as typed: its tags show as written, and a long one breaks into two lines and shrinks
/// to fit its card.
void WriteName(eng::Ref<eng::ui::Label>& label, const std::string& name) {
  if (!label) return;
  label->richText = false;
  label->wrap = true;
  label->shrinkToFit = true;
  label->SetText(name);
}

float BarTarget(float share) { return share < 0 ? 0.5f : std::min(share, 1.0f) * 0.5f + 0.5f; }

float MoveToward(float value, float target) {
  return value + (target - value) * std::clamp(2 * eng::engine().time().smoothDelta(), 0.0f, 1.0f);
}

}  // namespace

void TNGameUI::OnStart() {
  if (!_playerNames) return;
  _playerNames->LoadRandomNickName();
  if (!_inputField) return;
  _inputField->SetText(_playerNames->PlayerName());
  _nickListener =
      _inputField->valueChanged.Subscribe([this](const std::string& name) { _playerNames->PlayerName(name); });
}

void TNGameUI::OnEnable() {
  if (!_levelsBoard) return;
  _moneyListener = _levelsBoard->AddListenerUpdateMoney([this](int money) { UpdateCountMoney(money); });
  UpdateCountMoney(_levelsBoard->Money());
}

void TNGameUI::OnDisable() {
  _moneyListener.Disconnect();
  FinishExperience();
}

void TNGameUI::OnQuit() {
  FinishExperience();
  if (gameManager) gameManager->SaveData();
}

void TNGameUI::UpdateGameState(TNGameState state) {
  CloseAllWindow();
  switch (state) {
    case TNGameState::Disable:
    case TNGameState::LoadLevel: break;
    case TNGameState::Lobby: Show(_windowLobby, true); break;
    case TNGameState::LoadGame: Show(_windowSearchPlayer, true); break;
    case TNGameState::Tutorial: Show(_windowTutorial, true); break;
    case TNGameState::Game: Show(_windowGame, true); break;
    case TNGameState::LevelComplete:
    case TNGameState::LevelFail: Show(_windowLevelComplete, true); break;
    default: throw std::out_of_range("state");
  }
}

void TNGameUI::CloseAllWindow() {
  for (auto* window : {&_windowLobby, &_windowGame, &_windowSearchPlayer, &_windowLevelComplete, &_windowTutorial}) {
    Show(*window, false);
  }
}

void TNGameUI::SetDataPlayer(const std::string& nick, const eng::ui::Sprite& flag, int experience) {
  for (auto& label : _textNickNamePlayer) WriteName(label, nick);
  for (auto& image : _imagesIconsFlagPlayer) {
    if (image) image->sprite = flag;
  }
  Write(_textExperiencePlayer, fmt::format("{}", experience));
}

void TNGameUI::SetDataBot(const std::string& nick, const eng::ui::Sprite& flag, int experience) {
  for (auto& label : _textNickNameBot) WriteName(label, nick);
  for (auto& image : _imagesIconsFlagBot) {
    if (image) image->sprite = flag;
  }
  Write(_textExperienceBot, fmt::format("{}", experience));
}

void TNGameUI::SetTextInfoGame(const std::string& text) { Write(_textInfoWin, text); }
void TNGameUI::SetLevelTime(const std::string& text) { Write(_textTimeLevel, text); }

void TNGameUI::SetCurrentLevelWindowGame(int level) { Write(_textCurrentLevel, fmt::format("{} lvl", level)); }

void TNGameUI::UpdateCountBlock(int player, int ai, int total) {
  const double half = total * 0.5;
  Write(_textCountCellPlayer, fmt::format("{}/{}", player, half));
  Write(_textCountCellAI, fmt::format("{}/{}", ai, half));
  const float h = static_cast<float>(half);
  SetProgress(h > 0 ? static_cast<float>(player) / h : 0, h > 0 ? static_cast<float>(ai) / h : 0);
  const int lead = player - ai;
  if (_textCountCellPlayer) _textCountCellPlayer->SetEnabled(lead > -3);
  if (_textCountCellAI) _textCountCellAI->SetEnabled(lead < 3);
}

void TNGameUI::SetProgress(float player, float ai) {
  _currentProgressPlayer = BarTarget(player);
  _currentProgressAI = BarTarget(ai);
}

void TNGameUI::ShowCurrentGold(int gold) { Write(_textCurrentGold, QuibFormatNumber::FormatNumber(gold)); }
void TNGameUI::UpdateCountMoney(int money) {
  for (auto& label : _textCountMoney) Write(label, QuibFormatNumber::FormatNumber(money));
}

void TNGameUI::SetProgressReload(float progress) {
  if (_progressReload) _progressReload->SetFillAmount(progress);
}

void TNGameUI::OnFrame() {
  if (!gameManager) return;
  const TNGameState state = gameManager->CurrentGameState();
  if (state == TNGameState::Game && _progressPlayer && _progressAI) {
    _progressAI->SetFillAmount(MoveToward(_progressAI->fillAmount(), _currentProgressAI));
    _progressPlayer->SetFillAmount(MoveToward(_progressPlayer->fillAmount(), _currentProgressPlayer));
  } else if (state == TNGameState::LevelComplete) {
    _shownPlayer = MoveToward(_shownPlayer, _windowCompleteProgressPlayer);
    _shownAI = MoveToward(_shownAI, _windowCompleteProgressAI);
    if (_progressPlayerWindowComplete) _progressPlayerWindowComplete->SetFillAmount(_shownPlayer);
    if (_progressAIWindowComplete) _progressAIWindowComplete->SetFillAmount(_shownAI);
    Write(_textProgressPlayer, fmt::format("{:.0f} %", _shownPlayer * 100));
    Write(_textProgressAI, fmt::format("{:.0f} %", _shownAI * 100));
  }
}

void TNGameUI::ShowStatistic(float player, float ai) {
  _shownPlayer = _shownAI = 0;
  _windowCompleteProgressPlayer = player;
  _windowCompleteProgressAI = ai;
  // A tie counts as a win for the match, so the title says so too.
  const bool win = player >= ai;
  Write(_textNameWindow, win ? "YOU WIN" : "DEFEAT");
  Show(_particleComplete, win);
}

void TNGameUI::AddExperience(int count, StateAddExperience state) {
  if (state != StateAddExperience::Add && state != StateAddExperience::Remove) {
    throw std::out_of_range("stateAddExperience");
  }
  FinishExperience();
  _currentAddedExperience = count;
  _currentState = state;
  Show(_buttonLobby, false);
  Show(_buttonNextGame, false);
  Write(_textCountAddExperience, (state == StateAddExperience::Add ? "+" : "-") + std::to_string(count));
  _countUp = StartRoutine(CountExperience());
}

void TNGameUI::ApplyPoint() {
  if (_levelsBoard) {
    const int step = _currentState == StateAddExperience::Add ? 1 : -1;
    _levelsBoard->CurrentExperiencePlayer(_levelsBoard->CurrentExperiencePlayer() + step);
  }
  --_currentAddedExperience;
}

eng::Routine TNGameUI::CountExperience() {
  while (_currentAddedExperience > 0) {
    ApplyPoint();
    co_await eng::Seconds{_speedAddExp};
  }
  // The ladder is saved as soon as the count ends, not only when the application pauses.
  if (_levelsBoard) _levelsBoard->SaveData();
  Show(_buttonLobby, true);
  Show(_buttonNextGame, true);
}

void TNGameUI::FinishExperience() {
  if (_currentAddedExperience <= 0) return;
  if (_countUp.running()) StopRoutine(_countUp);
  while (_currentAddedExperience > 0) ApplyPoint();
  if (_levelsBoard) _levelsBoard->SaveData();
  Show(_buttonLobby, true);
  Show(_buttonNextGame, true);
}

}  // namespace game
