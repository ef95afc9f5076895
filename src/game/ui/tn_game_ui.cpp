/*
 * Drives the match's windows, names, scores, shop and result screen, and pays experience into the
 * ladder. A state change closes the state windows and opens the one that fits; score setters store
 * targets, and OnFrame eases the bars toward them. The shop clock's timeout buys a random ability
 * and closes the shop, which raises the shop level once per visit. A routine pays experience point
 * by point, and points still pending are paid at once when the component is disabled, the
 * application quits or a new count starts.
 */
#include "game/ui/tn_game_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/async/waits.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/text_field.h"
#include "game/aim/joystick_virtual.h"
#include "game/levels_board.h"
#include "game/match/tn_game_manager.h"
#include "game/ui/player_names.h"
#include "game/ui/quib_format_number.h"
#include "game/ui/tn_ability_panel.h"
#include "game/ui/tn_grid_layout.h"
#include "game/ui/tn_text_add_gold.h"

namespace game {
namespace {

// The helpers here skip unset references, so content may leave out parts of the interface.
void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Write(const eng::Ref<eng::ui::Label>& label, const std::string& text) {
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

// Maps a share onto the upper half of a bar: 0 gives 0.5, 0.5 gives 0.75, and 1 or more gives 1. A
// negative share counts as 0.
float BarTarget(float share) { return share < 0 ? 0.5f : std::min(share, 1.0f) * 0.5f + 0.5f; }

float MoveToward(float value, float target) {
  // A 0.02 s frame closes 4% of the gap; the clamp makes a frame of half a second or longer land
  // on the target.
  return value + (target - value) * std::clamp(2 * eng::engine().time().smoothDelta(), 0.0f, 1.0f);
}

}  // namespace

void TNGameUI::OnStart() {
  // The shop clock's relays are attached once, so each timeout closes the shop once.
  _timer = std::make_unique<QuibTimer>();
  _shopTick = _timer->handleTickTimer.Subscribe([this](TimerTime left) { UpdateTimeShop(left); });
  _shopEnd = _timer->handleEndTimer.Subscribe([this] { HideShop(); });
  if (!_playerNames) return;
  _playerNames->LoadRandomNickName();
  if (!_inputField) return;
  // Filled before the listener is attached, so this text is not saved again as if it had been
  // typed.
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
  // Disabling would cut a running count short, so its remaining points are paid now.
  FinishExperience();
}

void TNGameUI::OnQuit() {
  FinishExperience();
  if (gameManager) gameManager->SaveData();
}

void TNGameUI::UpdateGameState(TNGameState state) {
  // A shop still open when the match ends closes without a purchase.
  if (state == TNGameState::LevelComplete && _windowShop && _windowShop->activeSelf()) SetStateWindowShop(false);
  // Closing first means that a state without a window, such as LoadLevel, leaves none of these
  // open. The shop window is not in the list.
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

void TNGameUI::SetCurrentLevelWindowGame(int level) {
  if (_grid) _grid->RemoveAllAbility();
  Write(_textCurrentLevel, fmt::format("{} lvl", level));
}

void TNGameUI::SetStateJoystick(bool enabled) {
  if (joystick) joystick->SetEnabled(enabled);
}

void TNGameUI::UpdateCountBlock(int player, int ai, int total) {
  // The goal is half of the cells, kept as a double so that an odd total such as 25 shows 12.5.
  const double half = total * 0.5;
  Write(_textCountCellPlayer, fmt::format("{}/{}", player, half));
  Write(_textCountCellAI, fmt::format("{}/{}", ai, half));
  const float h = static_cast<float>(half);
  // Shares are measured against that half: 6 cells of 24 give 0.5, and more than 12 give a share
  // above 1, which BarTarget caps. A total of 0 gives 0 instead of a division by zero.
  SetProgress(h > 0 ? static_cast<float>(player) / h : 0, h > 0 ? static_cast<float>(ai) / h : 0);
  const int lead = player - ai;
  // A side that trails by 3 or more has its count switched off: at 10 to 7 only the player's
  // stays.
  if (_textCountCellPlayer) _textCountCellPlayer->SetEnabled(lead > -3);
  if (_textCountCellAI) _textCountCellAI->SetEnabled(lead < 3);
}

void TNGameUI::SetProgress(float player, float ai) {
  _currentProgressPlayer = BarTarget(player);
  _currentProgressAI = BarTarget(ai);
  const bool playerLeads = _currentProgressPlayer > _currentProgressAI;
  // Compared after the cap, so two shares of 1 or more are equal and neither side gets a crown.
  if (_currentProgressPlayer == _currentProgressAI) {
    ShowCrowns(false, false);
  } else {
    ShowCrowns(playerLeads, !playerLeads);
  }
}

void TNGameUI::ShowCrowns(bool player, bool bot) {
  for (auto& crown : _coronaPlayer) Show(crown, player);
  for (auto& crown : _coronaBot) Show(crown, bot);
}

void TNGameUI::ProgressCursor(float progress) {
  _progressCursor = progress;
  if (!_rectCursor) return;
  if (auto* rect = _rectCursor->GetComponent<eng::ui::RectTransform>()) {
    rect->anchoredPosition = {std::lerp(_minMaxCursor.x, _minMaxCursor.y, std::clamp(progress, 0.0f, 1.0f)), 0};
  }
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
  if (state == TNGameState::Game) MoveBars();
  if (state == TNGameState::LevelComplete) MoveResultBars();
}

void TNGameUI::MoveBars() {
  if (!_progressPlayer || !_progressAI) return;
  _progressAI->SetFillAmount(MoveToward(_progressAI->fillAmount(), _currentProgressAI));
  _progressPlayer->SetFillAmount(MoveToward(_progressPlayer->fillAmount(), _currentProgressPlayer));
  const float player = _progressPlayer->fillAmount();
  const float ai = _progressAI->fillAmount();
  // The longer half is drawn over the other; the player's when they are equal.
  _progressPlayer->transform().SetSiblingIndex(player >= ai ? 1 : 0);
  _progressAI->transform().SetSiblingIndex(player >= ai ? 0 : 1);
  // The cursor follows the end of the longer bar; the AI's is measured from the opposite side, so
  // its fill of 0.7 puts the cursor at 0.3.
  ProgressCursor(player >= ai ? player : 1 - ai);
}

void TNGameUI::MoveResultBars() {
  // Each step starts from the clamped fill, but the text is worked out before the clamp, so a
  // share above one reads a little over 100.
  _shownPlayer = MoveToward(std::min(_shownPlayer, 1.0f), _windowCompleteProgressPlayer);
  if (_progressPlayerWindowComplete) _progressPlayerWindowComplete->SetFillAmount(_shownPlayer);
  Write(_textProgressPlayer, fmt::format("{:.0f} %", _shownPlayer * 100));
  _shownAI = MoveToward(std::min(_shownAI, 1.0f), _windowCompleteProgressAI);
  if (_progressAIWindowComplete) _progressAIWindowComplete->SetFillAmount(_shownAI);
  Write(_textProgressAI, fmt::format("{:.0f} %", _shownAI * 100));
}

void TNGameUI::ShowStatistic(float player, float ai) {
  // Emptied at once, so that the last match's bars do not show until the next frame moves them.
  _shownPlayer = _shownAI = 0;
  if (_progressPlayerWindowComplete) _progressPlayerWindowComplete->SetFillAmount(0);
  if (_progressAIWindowComplete) _progressAIWindowComplete->SetFillAmount(0);
  // These are only targets; OnFrame moves the bars and percentages toward them while the state is
  // LevelComplete.
  _windowCompleteProgressPlayer = player;
  _windowCompleteProgressAI = ai;
  // A tie counts as a win for the match, so the title says so too.
  _completeSettings.SetStateLevel(player >= ai);
}

void LevelCompleteSettings::SetStateLevel(bool win) {
  Write(textNameWindow, win ? "YOU WIN" : "DEFEAT");
  Show(particleComplete, win);
  if (iconsNameWindow) iconsNameWindow->sprite = win ? iconWinLevel : iconFailLevel;
}

void TNGameUI::ShowTextAddGold(int count, eng::Vec2 position) {
  if (!_prefabTextAddGold) return;
  auto& text = eng::engine().Instantiate(*_prefabTextAddGold, &transform());
  // First among its siblings, so the rest of this interface is drawn over it.
  text.transform().SetAsFirstSibling();
  if (auto* rect = text.GetComponent<eng::ui::RectTransform>()) rect->anchoredPosition = position + eng::Vec2(0, 300);
  if (auto* gold = text.GetComponent<TNTextAddGold>()) gold->Init(count);
  eng::engine().Destroy(text, 1.5f);
}

void TNGameUI::SetStateWindowShop(bool open) {
  if (open) {
    Show(_windowShop, true);
    if (_abilityPanel) _abilityPanel->Show();
    if (_timer) _timer->StartTimer(_shopSeconds);
    UpdateTimeShop(TimerTime(_shopSeconds));
    return;
  }
  // A purchase may have closed the shop already: one visit raises the price once.
  if (_windowShop && !_windowShop->activeSelf()) return;
  Show(_windowShop, false);
  // After a purchase closes the shop the clock may still run; left alone, it would time out and
  // buy another entry.
  if (_timer && _timer->EnabledTimer) _timer->StopTimer();
  if (gameManager) gameManager->AddLevel();
  if (_abilityPanel) _abilityPanel->HideIcons();
}

void TNGameUI::HideShop() {
  // Bought while the window is still open; if the purchase closes the shop itself, the call below
  // returns without raising the level again.
  if (_abilityPanel) _abilityPanel->BuyRandomAbility();
  SetStateWindowShop(false);
}

void TNGameUI::UpdateTimeShop(TimerTime left) { Write(_textTimerShop, FormatClock(left.count())); }

void TNGameUI::AddExperience(int count, StateAddExperience state) {
  // Checked before anything changes, so a bad state leaves a running count alone.
  if (state != StateAddExperience::Add && state != StateAddExperience::Remove) {
    throw std::out_of_range("stateAddExperience");
  }
  // Points of an earlier count are paid with their own sign before the count and state are
  // replaced.
  FinishExperience();
  _currentAddedExperience = count;
  _currentState = state;
  // The buttons stay hidden until the points are paid; a count of 0 skips the loop in
  // CountExperience and brings them back.
  Show(_buttonLobby, false);
  Show(_buttonNextGame, false);
  Write(_textCountAddExperience, (state == StateAddExperience::Add ? "+" : "-") + std::to_string(count));
  _countUp = StartRoutine(CountExperience());
}

// Moves one pending point onto the ladder, up or down by the current state. The pending count
// falls even without a ladder, so the loops over it end.
void TNGameUI::ApplyPoint() {
  if (_levelsBoard) {
    const int step = _currentState == StateAddExperience::Add ? 1 : -1;
    _levelsBoard->CurrentExperiencePlayer(_levelsBoard->CurrentExperiencePlayer() + step);
  }
  --_currentAddedExperience;
}

eng::Routine TNGameUI::CountExperience() {
  while (_currentAddedExperience > 0) {
    // Applied before the wait, so the first point does not wait for a delay, and a stop during the
    // wait neither loses nor repeats a point.
    ApplyPoint();
    co_await eng::Seconds{_speedAddExp};
  }
  // The ladder is saved as soon as the count ends, not only when the application pauses.
  if (_levelsBoard) _levelsBoard->SaveData();
  Show(_buttonLobby, true);
  Show(_buttonNextGame, true);
}

void TNGameUI::FinishExperience() {
  // With nothing pending this returns, so a second call, as when both OnQuit and OnDisable run,
  // pays nothing twice.
  if (_currentAddedExperience <= 0) return;
  // Left running, the old routine would wake to the count AddExperience sets next and pay from it
  // beside the new one.
  if (_countUp.running()) StopRoutine(_countUp);
  while (_currentAddedExperience > 0) ApplyPoint();
  if (_levelsBoard) _levelsBoard->SaveData();
  Show(_buttonLobby, true);
  Show(_buttonNextGame, true);
}

}  // namespace game
