#pragma once

#include <memory>
#include <vector>

#include "engine/input/haptics.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

class Block;
class PresetGenerator;
class TNPlayerManager;

/// Builds a level's grid of blocks from a layout preset and hands the blocks to the side
/// manager. It also throttles the blocks' haptic pulses to one every `_delayHaptic` seconds.
class TNLevelGenerator : public eng::Component {
 public:
  // Set by content.
  std::shared_ptr<eng::Template> _prefabBlock;
  bool _autoCreate = true;
  TNPlayerManager* playerManager = nullptr;
  float _delayHaptic = 0.25f;

  void OnFrame() override;

  /// Builds the grid row by row, columns ascending, every block starting as the fresh preset
  /// says (free), then hands the list on.
  void LoadLevel(PresetGenerator& preset);
  Block& CreateCell();
  const std::vector<eng::Ref<Block>>& CurrentBlock() const { return _currentLevel; }
  /// Plays the preset unless a pulse played less than `_delayHaptic` seconds ago.
  void PlayHaptic(eng::HapticPreset preset);

 private:
  void PlaceCell(Block& block, PresetGenerator& preset, eng::Vec3 position, int row, int column);

  std::vector<eng::Ref<Block>> _currentLevel;
  float _currentTimeHaptic = 0;
};

}  // namespace game
