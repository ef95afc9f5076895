/*
 * Lays out a level's blocks from a preset and limits how often haptics play. LoadLevel resets the
 * preset, then creates, registers and positions one block per cell and gives it its state, and
 * finally passes the list to the side manager if there is one. OnFrame runs down the timer that
 * PlayHaptic checks.
 */
#include "game/level/tn_level_generator.h"

#include <stdexcept>

#include "engine/engine.h"
#include "game/board/block.h"
#include "game/board/tn_player_manager.h"
#include "game/level/preset_generator.h"

namespace game {

void TNLevelGenerator::OnFrame() {
  // The timer stops falling once it is below zero; PlayHaptic accepts anything from zero down.
  if (_currentTimeHaptic >= 0) _currentTimeHaptic -= engine().time().smoothDelta();
}

void TNLevelGenerator::LoadLevel(PresetGenerator& preset) {
  preset.Init();
  if (_autoCreate) {
    glm::ivec2 size = preset.SizeGrid();
    eng::Vec3 start = preset.StartPosition();
    eng::Vec3 offset = preset.Offset();
    float z = start.z;
    // From start (0, 0, 0) with offset (1, 0, 2), row 1, column 2 lands at (2, 0, 2).
    for (int row = 0; row < size.x; ++row) {
      float x = start.x;
      for (int column = 0; column < size.y; ++column) {
        PlaceCell(CreateCell(), preset, eng::Vec3(x, start.y, z), row, column);
        x += offset.x;
      }
      z += offset.z;
    }
  }
  // With _autoCreate off nothing is built here, and the list goes on as it stands.
  if (playerManager) playerManager->InitLevel(_currentLevel);
}

void TNLevelGenerator::PlaceCell(Block& block, PresetGenerator& preset, eng::Vec3 position, int row, int column) {
  block.Init(*this);
  _currentLevel.emplace_back(block);
  block.transform().SetLocalPosition(position);
  block.transform().SetLocalScale(preset.SizeCell());
  auto cell = preset.Grid().at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
  // Without a side manager a side cell still becomes Player, but with a null side.
  auto side = [&](int id) { return playerManager ? playerManager->GetPlayerFromId(id) : nullptr; };
  switch (cell) {
    case PresetGenerator::TypeCell::Free: block.SetStateBlock(Block::StateBlock::Free, nullptr); return;
    case PresetGenerator::TypeCell::Disable: block.SetStateBlock(Block::StateBlock::Disable, nullptr); return;
    case PresetGenerator::TypeCell::Player: block.SetStateBlock(Block::StateBlock::Player, side(0)); return;
    case PresetGenerator::TypeCell::Ai: block.SetStateBlock(Block::StateBlock::Player, side(1)); return;
  }
  throw std::out_of_range("cell kind out of range");
}

Block& TNLevelGenerator::CreateCell() {
  if (!_prefabBlock) throw std::logic_error("the level generator has no block template");
  auto& made = engine().Instantiate(*_prefabBlock, &transform());
  auto* block = made.GetComponent<Block>();
  if (!block) throw std::logic_error("the block template has no Block on its root");
  return *block;
}

void TNLevelGenerator::PlayHaptic(eng::HapticPreset preset) {
  if (_currentTimeHaptic > 0) return;
  if (auto* haptics = engine().Find<eng::Haptics>()) haptics->Play(preset);
  // The wait restarts even when the engine has no haptics to play.
  _currentTimeHaptic = _delayHaptic;
}

}  // namespace game
