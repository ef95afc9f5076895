#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/scene/event.h"
#include "engine/scene/template.h"
#include "engine/ui/texture.h"
#include "game/quib_timer.h"
#include "game/ui/tn_ui_manager.h"

namespace game {

class LevelsBoard;
class PlayerNames;
class TNGameManager;
class TNGameUI;

/// The game interface the match reaches: it makes the canvas from its template, owns the match
/// clock, switches the canvas's windows with the match state and fills both players' cards when
/// a match starts.
class TNGameUiManager : public TNUiManager {
 public:
  // Set by content.
  PlayerNames* playerNames = nullptr;
  TNGameManager* gameManager = nullptr;
  LevelsBoard* levelBoard = nullptr;
  std::shared_ptr<eng::Template> _gameUi;

  ~TNGameUiManager() override;
  /// The match clock, made by `Init`; null before.
  QuibTimer* LevelTimer() const { return _timer.get(); }

  void Init() override;
  void ShowLevelGameWindow(int level) override;
  void StartLevel(int seconds) override;
  void LevelTimeCompleted() override;
  void SetStateJoystick(bool enabled) override;
  JoystickVirtual* GetJoystickVirtual() override;
  void ShowStatistic(float player, float ai) override;
  void AddExperience(int count, StateAddExperience state) override;
  void SetProgressReload(float progress) override;
  void UpdateCountBlock(int player, int ai, int total) override;
  void SetTextInfoGame(const std::string& text) override;
  // Bound to the interface's own buttons and events.
  void ShowCountGold(int gold);
  void ShowShop();
  /// Closes the shop without the timeout's random purchase.
  void HideShop();
  void ShowPercent(float player, float ai);
  void ShotTextAddGold(int count, eng::Vec2 position);
  /// The player's card, with the ladder's experience.
  void SetDataPlayer(const std::string& nick, const eng::ui::Sprite& flag);
  /// The rival's card, with the ladder's experience plus 2 to 14.
  void SetDataBot(const std::string& nick, const eng::ui::Sprite& flag);

  TNGameUI* GameUI() const { return _currentGameUi.Get(); }

 private:
  void GameManagerOnOnUpdateGameState(TNGameState state);
  void UpdateTime(TimerTime left);

  std::unique_ptr<QuibTimer> _timer;
  eng::Ref<TNGameUI> _currentGameUi;
  eng::ScopedConnection _stateListener, _tickListener, _endListener;
};

}  // namespace game
