#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/math/math.h"
#include "engine/scene/resources.h"

namespace game {

class TypeBlockSettings;

/// One board layout: its size, block scale, spacing and first cell for each block look, and a
/// grid of cell kinds. Every build starts from a fresh all-free grid, whatever the asset holds.
class PresetGenerator : public eng::DataAsset {
 public:
  enum class TypeCell { Free = 0, Disable = 1, Player = 2, Ai = 3 };
  /// Cells by [row][column].
  using GridTile = std::vector<std::vector<TypeCell>>;

  // Set by content. Grid sizes are (rows, columns); offsets give the column step in x and the
  // row step in z.
  GridTile _gridTile;
  glm::ivec2 _sizeGridDefautl{0, 0};
  glm::ivec2 _sizeGridGrass{0, 0};
  eng::Vec3 _sizeCellDefault{1, 1, 1};
  eng::Vec3 _sizeCellGrass{1, 1, 1};
  eng::Vec3 _offsetDefault{1, 0, 1};
  eng::Vec3 _offsetGrass{1, 0, 1};
  eng::Vec3 _startPosition{0, 0, 0};
  eng::Vec3 _startPositionGrass{0, 0, 0};
  TypeBlockSettings* _settings = nullptr;

  // The value for the shared look.
  const glm::ivec2& SizeGrid() const;
  const eng::Vec3& SizeCell() const;
  const eng::Vec3& Offset() const;
  const eng::Vec3& StartPosition() const;
  const GridTile& Grid() const { return _gridTile; }

  /// Called before every build.
  void Init() { Reset(); }
  /// A new grid of `SizeGrid` with every cell free.
  void Reset();
  /// Resets only a grid that is missing or empty.
  void InitData();
};

}  // namespace game
