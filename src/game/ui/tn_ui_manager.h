#pragma once

#include <string>

#include "engine/scene/resources.h"
#include "game/match/tn_game_state.h"

namespace game {

class JoystickVirtual;

/// The game interface as the match logic reaches it. The interface implements it: it makes the
/// canvas, owns the 120-second match clock and shows what the logic hands it.
class TNUiManager : public eng::DataAsset {
 public:
  /// Builds the game canvas and starts following the match state (once per game scene).
  virtual void Init() = 0;
  /// Shows the level number (the index plus one) on the game window.
  virtual void ShowLevelGameWindow(int level) = 0;
  /// Starts the match clock; when it runs out it calls `LevelTimeCompleted`.
  virtual void StartLevel(int seconds) = 0;
  /// Ends the match unless it has ended already.
  virtual void LevelTimeCompleted() = 0;
  virtual void SetStateJoystick(bool enabled) = 0;
  virtual JoystickVirtual* GetJoystickVirtual() = 0;
  /// The result bars: both shares of half the board.
  virtual void ShowStatistic(float player, float ai) = 0;
  /// Starts the count of the experience change onto the ladder.
  virtual void AddExperience(int count, StateAddExperience state) = 0;
  /// The reload indicator, 0 to 1.
  virtual void SetProgressReload(float progress) = 0;
  virtual void UpdateCountBlock(int player, int ai, int total) = 0;
  /// The game window's info line.
  virtual void SetTextInfoGame(const std::string& text) = 0;
};

}  // namespace game
