#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class SceneObject;
}

namespace game {

class Block;
class PresetGenerator;
class TNLevelGenerator;

/// The root of a level: scenery, water and win particles, the two spawn points and the grid
/// builder beside it. The scenery shows only while the level is enabled.
class TNLevel : public eng::Component {
 public:
  enum class LevelState { Disable = 0, Enabled = 1 };

  // Set by content.
  eng::Ref<eng::SceneObject> _objectProps;
  eng::Ref<eng::SceneObject> _objectWater;
  eng::Ref<eng::SceneObject> _particleSystem;
  eng::Ref<eng::SceneObject> pointSpawnPlayer;
  eng::Ref<eng::SceneObject> pointSpawnAI;

  void OnCreate() override;

  LevelState CurrentState() const { return _currentState; }
  /// Stores the state, then shows the scenery for `Enabled` only and the water always; another
  /// value throws `std::out_of_range` after it is stored.
  void CurrentState(LevelState state);

  /// The level's blocks in build order; empty without a generator.
  const std::vector<eng::Ref<Block>>& CurrentBlocks() const;
  TNLevelGenerator* LevelGenerator() const { return _levelGenerator.Get(); }

  void LevelInit(PresetGenerator& preset);
  void EnableLevel() { CurrentState(LevelState::Enabled); }
  void DisableLevel();
  void PlayParticles();
  /// Puts each side object under its spawn point, at its origin, keeping its world rotation
  /// and scale.
  void SpawnPlayers(eng::Transform& player, eng::Transform& ai);

 private:
  LevelState _currentState = LevelState::Disable;
  eng::Ref<TNLevelGenerator> _levelGenerator;
};

}  // namespace game
