/*
 * Selects layout values by the shared block look and builds the cell grid from them. The getters
 * and Reset go through LookOf, so the grid size follows the look current at the time of the call.
 */
#include "game/level/preset_generator.h"

#include <algorithm>

#include "game/level/type_block_settings.h"

namespace game {
namespace {
// A preset without settings uses the plain look.
Block::TypeBlock LookOf(const TypeBlockSettings* settings) {
  return settings ? settings->CurrentType() : Block::TypeBlock::Block;
}
}  // namespace

const glm::ivec2& PresetGenerator::SizeGrid() const {
  return TypeBlockSettings::ForLook(LookOf(_settings), _sizeGridDefautl, _sizeGridGrass);
}

const eng::Vec3& PresetGenerator::SizeCell() const {
  return TypeBlockSettings::ForLook(LookOf(_settings), _sizeCellDefault, _sizeCellGrass);
}

const eng::Vec3& PresetGenerator::Offset() const {
  return TypeBlockSettings::ForLook(LookOf(_settings), _offsetDefault, _offsetGrass);
}

const eng::Vec3& PresetGenerator::StartPosition() const {
  return TypeBlockSettings::ForLook(LookOf(_settings), _startPosition, _startPositionGrass);
}

void PresetGenerator::Reset() {
  glm::ivec2 size = SizeGrid();
  // A negative size counts as 0, because a cast to size_t would make it huge.
  auto rows = static_cast<std::size_t>(std::max(size.x, 0));
  auto columns = static_cast<std::size_t>(std::max(size.y, 0));
  _gridTile.assign(rows, std::vector<TypeCell>(columns, TypeCell::Free));
}

void PresetGenerator::InitData() {
  // Rows without columns also count as empty.
  bool empty =
      _gridTile.empty() || std::all_of(_gridTile.begin(), _gridTile.end(), [](auto& row) { return row.empty(); });
  if (empty) Reset();
}

}  // namespace game
