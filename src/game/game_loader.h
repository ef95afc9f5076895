#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/base/quib_singleton.h"

namespace game {

/// The bridge from the framework's start-up to the arena: it offers the loader the game-start
/// hook and, when called, swaps the game scene of the stored scene level in through the small
/// loader scene "JyGameLoaderScene", replacing a game scene already open. It calls back only
/// once the game scene is active and the loader scene is gone.
class GameLoader : public core::QuibSingleton<GameLoader> {
 public:
  static constexpr std::string_view kFullName = "GameLoader";
  static constexpr std::string_view LoadingBetweenLevelsScene = "JyGameLoaderScene";
  static constexpr std::string_view CurrentUserGameLevelSaveKey = "CurrentUserGameLevel";
  static constexpr std::string_view CurrentUserGameLevelAttemptSaveKey = "CurrentUserGameLevelAttempt";

  /// Appends the first-priority action that makes the loader and sets the game-start hook.
  static void RegisterAtStartup();
  static void GameStartActionAfterLoadCores(const std::function<void()>& callback);

  void OnCreate() override;

  int CurrentUserGameLevel() const { return _currentUserGameLevel; }
  void CurrentUserGameLevel(int level);
  int CurrentUserGameLevelAttempt() const { return _currentUserGameLevelAttempt; }
  void CurrentUserGameLevelAttempt(int attempt);

  void Load(const std::function<void()>& callback);
  /// Swaps the game scene for `level` in. An empty scene list or a scene missing from the
  /// build logs an error naming it, and nothing is swapped.
  void LoadingLevel(int level, const std::function<void()>& callback);
  /// The game scene of a 1-based scene level, cycling through the list; empty when the list is.
  std::string GetSceneForLevelId(int level) const;
  void LoadCurrentLevel(const std::function<void()>& callback);
  void RestartCurrentLevel();
  void LoadNexLevel();
  static void Log(std::string_view) {}

 private:
  void SwapGameScene(const std::string& gameScene, const std::function<void()>& callback);
  int _currentUserGameLevel = 1;
  int _currentUserGameLevelAttempt = 0;
};

/// A start-up registrant that adds an empty first-priority action.
class QuibMobile {
 public:
  static void RegisterAtStartup();
  static void Log(std::string_view) {}
};

}  // namespace game
