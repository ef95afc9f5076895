#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/scene/event.h"
#include "engine/scene/resources.h"

namespace eng {
class Material;
}
namespace pkg {
class SoundAsset;
}

namespace game {

class Block;
class TNPlayerController;

/// One side's data: its identity, colours and impact sound, the blocks it owns and the gold of
/// the running match. A side with `loadCountGold` keeps its gold in the save ("TN_PlayerGold").
class Player : public eng::DataAsset {
 public:
  // Set by content. The two sides' names must differ: the shares count blocks by name.
  std::string playerName;
  std::shared_ptr<eng::Material> playerColorHero;
  std::shared_ptr<eng::Material> playerColorBlock;
  eng::Color colorParticle{1, 1, 1, 1};
  pkg::SoundAsset* clipCollisionBullet = nullptr;
  bool loadCountGold = false;

  /// The new gold after every change.
  eng::Event<int> handleUpdateCountResources;

  /// No blocks, and the saved gold (with `loadCountGold`) or none.
  void Init(TNPlayerController& controller);
  int Resources() const { return _resources; }
  void Resources(int gold);
  void AddBlock(Block& block);
  void RemoveBlock(Block& block);
  const std::vector<eng::Ref<Block>>& MyBlocks() const { return _myBlock; }
  /// Adds the gold of every owned block and returns it.
  int AddResources();
  /// Spends without a check: gold may go below zero.
  void RemoveResources(int amount);
  /// Gold 0 and no blocks.
  void ClearBlock();
  TNPlayerController* CurrentController() const { return _currentController; }

 private:
  std::vector<eng::Ref<Block>> _myBlock;
  int _resources = 0;
  TNPlayerController* _currentController = nullptr;
};

}  // namespace game
