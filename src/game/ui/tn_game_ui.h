#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/texture.h"
#include "game/match/tn_game_state.h"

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
class TNGameManager;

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
  // Set by content: the result window.
  eng::Ref<eng::ui::Label> _textNameWindow, _textProgressPlayer, _textProgressAI, _textCountAddExperience;
  eng::Ref<eng::ui::Image> _progressPlayerWindowComplete, _progressAIWindowComplete;
  eng::Ref<eng::SceneObject> _buttonNextGame, _buttonLobby, _particleComplete;
  /// Seconds a point of the experience count-up takes.
  float _speedAddExp = 0.05f;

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
  void SetCurrentLevelWindowGame(int level);
  void UpdateCountBlock(int player, int ai, int total);
  void SetProgress(float player, float ai);
  void ShowCurrentGold(int gold);
  void UpdateCountMoney(int money);
  void SetProgressReload(float progress);
  /// Starts the result bars; a share at least equal to the rival's is a win, as the match counts it.
  void ShowStatistic(float player, float ai);
  void AddExperience(int count, StateAddExperience state);
  /// Applies the points of the count-up not yet applied, and saves the ladder.
  void FinishExperience();
  int PendingExperience() const { return _currentAddedExperience; }

 private:
  eng::Routine CountExperience();
  void ApplyPoint();

  float _currentProgressPlayer = 0.5f, _currentProgressAI = 0.5f;
  float _windowCompleteProgressPlayer = 0, _windowCompleteProgressAI = 0;
  float _shownPlayer = 0, _shownAI = 0;
  int _currentAddedExperience = 0;
  StateAddExperience _currentState = StateAddExperience::Add;
  eng::RoutineHandle _countUp;
  eng::ScopedConnection _moneyListener, _nickListener;
};

}  // namespace game
