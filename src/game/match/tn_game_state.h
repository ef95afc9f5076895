#pragma once

namespace game {

/// The match state.
enum class TNGameState {
  /// Before start; passes on to `LoadGame` at once.
  Disable = 0,
  /// The lobby; rests here.
  Lobby = 1,
  /// One-time game set-up; passes on to `Lobby`.
  LoadGame = 2,
  /// Set-up of a match; passes on to `Game`.
  LoadLevel = 3,
  /// The tutorial window; rests here until it is completed.
  Tutorial = 4,
  /// The match runs.
  Game = 5,
  /// The match has ended, won, tied or lost.
  LevelComplete = 6,
  /// Accepted and raised; nothing sets it.
  LevelFail = 7,
};

/// The direction of the experience change at a match's end.
enum class StateAddExperience { Add = 0, Remove = 1 };

}  // namespace game
