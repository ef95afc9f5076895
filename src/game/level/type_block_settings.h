#pragma once

#include <stdexcept>

#include "engine/scene/event.h"
#include "engine/scene/resources.h"
#include "game/board/block.h"

namespace game {

/// The block look shared by every block, layout preset, aim marker and buff. Writing the look
/// raises the change event even when the look stays the same.
class TypeBlockSettings : public eng::DataAsset {
 public:
  eng::Event<Block::TypeBlock> HandleUpdateState;

  Block::TypeBlock CurrentType() const { return _currentType; }
  void CurrentType(Block::TypeBlock type);
  void UpdateState(Block::TypeBlock type) { CurrentType(type); }

  /// Picks the value for the current look; another look throws `std::out_of_range`.
  template <typename T>
  const T& ByLook(const T& plain, const T& grass) const {
    return ForLook(_currentType, plain, grass);
  }
  template <typename T>
  static const T& ForLook(Block::TypeBlock type, const T& plain, const T& grass) {
    switch (type) {
      case Block::TypeBlock::Block: return plain;
      case Block::TypeBlock::Boing: return grass;
    }
    throw std::out_of_range("block look out of range");
  }

  // Set by content: the look before the game loads.
  Block::TypeBlock _currentType = Block::TypeBlock::Block;
};

}  // namespace game
