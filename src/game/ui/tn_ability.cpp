/*
 * Keeps a reference to the shop entry selling the ability, to unlock it later.
 */
#include "game/ui/tn_ability.h"

#include "game/ui/tn_ability_icons.h"

namespace game {

void TNAbility::Init(TNAbilityIcons& icons) { _currentIcons = icons; }

void TNAbility::EnableIcon() {
  if (_currentIcons) _currentIcons->SetStateAbility(true);
}

}  // namespace game
