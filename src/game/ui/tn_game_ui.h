#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/template.h"
#include "engine/ui/texture.h"
#include "game/match/tn_game_state.h"
#include "game/quib_timer.h"

namespace eng {
class SceneObject;
namespace ui {
class Image;
class Label;
class TextField;
}  // namespace ui
}  // namespace eng

namespace game {

class JoystickVirtual;
class LevelsBoard;
class PlayerNames;
class TNAbilityPanel;
class TNGameManager;
class TNGridLayout;

/// The result window's title: its text, icon and the win particles.
struct LevelCompleteSettings {
  eng::Ref<eng::SceneObject> particleComplete;
  eng::Ref<eng::ui::Image> iconsNameWindow;
  eng::Ref<eng::ui::Label> textNameWindow;
  eng::ui::Sprite iconWinLevel, iconFailLevel;

  /// "YOU WIN" with the particles and the win icon, or "DEFEAT" without them.
  void SetStateLevel(bool win);
};

/// The game canvas: its state windows, the head-up display and the result window with the
/// experience count-up. The interface manager makes it once per game scene and feeds it.
class TNGameUI : public eng::Component {
 public:
  // Set by content: the state windows.
  eng::Ref<eng::SceneObject> _windowLobby, _windowGame, _windowSearchPlayer, _windowLevelComplete, _windowTutorial;
  // Set by content: the cards and the ladder.
  TNGameManager* gameManager = nullptr;
  LevelsBoard* _levelsBoard = nullptr;
  eng::Ref<JoystickVirtual> joystick;
  PlayerNames* _playerNames = nullptr;
  eng::Ref<eng::ui::TextField> _inputField;
  std::vector<eng::Ref<eng::ui::Image>> _imagesIconsFlagPlayer, _imagesIconsFlagBot;
  std::vector<eng::Ref<eng::ui::Label>> _textNickNamePlayer, _textNickNameBot;
  eng::Ref<eng::ui::Label> _textExperiencePlayer, _textExperienceBot;
  // Set by content: the head-up display.
  eng::Ref<eng::ui::Label> _textCurrentLevel, _textTimeLevel, _textCountCellPlayer, _textCountCellAI;
  eng::Ref<eng::ui::Label> _textCurrentGold, _textInfoWin;
  std::vector<eng::Ref<eng::ui::Label>> _textCountMoney;
  eng::Ref<eng::ui::Image> _progressPlayer, _progressAI, _progressReload;
  /// The leader's crowns on each card.
  std::vector<eng::Ref<eng::SceneObject>> _coronaPlayer, _coronaBot;
  /// The bar's cursor and its x at 0 and at 1.
  eng::Ref<eng::SceneObject> _rectCursor;
  eng::Vec2 _minMaxCursor{-250, 250};
  // Set by content: the result window.
  eng::Ref<eng::ui::Label> _textProgressPlayer, _textProgressAI, _textCountAddExperience;
  eng::Ref<eng::ui::Image> _progressPlayerWindowComplete, _progressAIWindowComplete;
  eng::Ref<eng::SceneObject> _buttonNextGame, _buttonLobby;
  LevelCompleteSettings _completeSettings;
  /// Seconds a point of the experience count-up takes.
  float _speedAddExp = 0.05f;
  /// Makes the floating gold text (an object with a `TNTextAddGold`).
  std::shared_ptr<eng::Template> _prefabTextAddGold;
  // Set by content: the shop.
  eng::Ref<eng::SceneObject> _windowShop;
  eng::Ref<TNAbilityPanel> _abilityPanel;
  eng::Ref<eng::ui::Label> _textTimerShop;
  eng::Ref<TNGridLayout> _grid;
  /// Seconds the shop stays open.
  int _shopSeconds = 10;

  /// Loads the nickname into the lobby's field and saves every edit of it.
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  /// Nothing of the match's end is lost when the application quits during the count-up.
  void OnQuit() override;

  void UpdateGameState(TNGameState state);
  void CloseAllWindow();
  void SetDataPlayer(const std::string& nick, const eng::ui::Sprite& flag, int experience);
  void SetDataBot(const std::string& nick, const eng::ui::Sprite& flag, int experience);
  void SetTextInfoGame(const std::string& text);
  void SetLevelTime(const std::string& text);
  /// Ends every running ability, then shows the level number.
  void SetCurrentLevelWindowGame(int level);
  void SetStateJoystick(bool enabled);
  void UpdateCountBlock(int player, int ai, int total);
  /// Bar targets from both shares of half the board, and the leader's crowns.
  void SetProgress(float player, float ai);
  float ProgressCursor() const { return _progressCursor; }
  /// Stores the cursor's place on the bar (0 to 1) and moves it there.
  void ProgressCursor(float progress);
  void ShowCurrentGold(int gold);
  void UpdateCountMoney(int money);
  void SetProgressReload(float progress);
  /// Starts the result bars; a share at least equal to the rival's is a win, as the match counts it.
  void ShowStatistic(float player, float ai);
  /// A "+count" that rises from `position` (canvas units) and goes after 1.5 s.
  void ShowTextAddGold(int count, eng::Vec2 position);

  void SetStateWindowShop(bool open);
  void ShowShop() { SetStateWindowShop(true); }
  /// The shop's timeout: one purchase at random, then the window closes.
  void HideShop();
  void UpdateTimeShop(TimerTime left);
  void AddExperience(int count, StateAddExperience state);
  /// Applies the points of the count-up not yet applied, and saves the ladder.
  void FinishExperience();
  int PendingExperience() const { return _currentAddedExperience; }

 private:
  eng::Routine CountExperience();
  void ApplyPoint();
  void MoveBars();
  void MoveResultBars();
  void ShowCrowns(bool player, bool bot);

  float _currentProgressPlayer = 0.5f, _currentProgressAI = 0.5f;
  float _windowCompleteProgressPlayer = 0, _windowCompleteProgressAI = 0;
  float _shownPlayer = 0, _shownAI = 0;
  float _progressCursor = 0.5f;
  int _currentAddedExperience = 0;
  StateAddExperience _currentState = StateAddExperience::Add;
  eng::RoutineHandle _countUp;
  eng::ScopedConnection _moneyListener, _nickListener;
  std::unique_ptr<QuibTimer> _timer;
  eng::ScopedConnection _shopTick, _shopEnd;
};

}  // namespace game
