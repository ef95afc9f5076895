/*
 * Stores the type before raising the event, so listeners read the new one.
 */
#include "game/weapon/type_player_settings.h"

namespace game {

void TypePlayerSettings::CurrentType(Weapon::TypeWeapon type) {
  _currentType = type;
  HandleUpdateType.Raise(type);
}

}  // namespace game
