#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

namespace game {

class Block;
class Player;
class TNPlayerController;
class TNUiManager;

/// The two sides of a match: spawns their objects, counts the blocks each owns and turns the
/// counts into shares of half the board (1.0: a side owns half of all blocks), which it reports
/// after every paint. Side 0 is the local player, side 1 the computer.
class TNPlayerManager : public eng::DataAsset {
 public:
  // Set by content: two controllers, and side templates whose child 0 carries the launcher.
  std::vector<TNPlayerController*> _playerControllers;
  std::shared_ptr<eng::Template> prefabPlayer;
  std::shared_ptr<eng::Template> prefabAI;
  TNUiManager* uiManager = nullptr;

  /// (player share, computer share) after every recount.
  eng::Event<float, float> OnUpdatePercent;

  /// Fresh side data, and both sides' objects spawned at the scene's top.
  void Init();
  /// Takes the level's blocks, follows their paints and counts them for the first time.
  void InitLevel(const std::vector<eng::Ref<Block>>& blocks);
  void StartAlive();
  /// Switches the local side's launcher.
  void SetStatePlayer(bool enabled);
  /// Switches the computer opponent.
  void SetStateAI(bool enabled);
  /// Stops both sides' payouts and clears their gold and blocks.
  void PausePlayer();

  float PercentPlayer() const { return _percentPlayer; }
  float PercentAI() const { return _percentAI; }
  eng::Transform* GetPlayer() const;
  eng::Transform* GetAI() const;
  /// The controller at that index; otherwise an error line and null.
  TNPlayerController* GetPlayerFromId(int id) const;
  /// Blocks of the level owned by the side of that name.
  int GetCountBlockFromPlayer(std::string_view name) const;
  void UpdatePercent();

 private:
  eng::SceneObject& Spawn(const std::shared_ptr<eng::Template>& prefab, int side);
  int CountOf(int side) const;
  /// Moves block `index` to its owner's count if its owner changed since it was last seen.
  void Recount(std::size_t index);

  eng::Ref<eng::SceneObject> _currentPlayer;
  eng::Ref<eng::SceneObject> _currentAI;
  std::vector<eng::Ref<Block>> _currentBlock;
  // The counts follow every block's paint event, so a recount costs the same on any board: for
  // each block the side it was last counted for, and the owned blocks by side name.
  std::vector<const Player*> _countedSide;
  std::map<std::string, int, std::less<>> _ownedByName;
  float _percentPlayer = 0;
  float _percentAI = 0;
};

}  // namespace game
