/*
 * Stores the shared look before raising the event, so listeners can already read it.
 */
#include "game/level/type_block_settings.h"

namespace game {

void TypeBlockSettings::CurrentType(Block::TypeBlock type) {
  _currentType = type;
  HandleUpdateState.Raise(type);
}

}  // namespace game
