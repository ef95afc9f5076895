#pragma once

#include "engine/scene/event.h"
#include "engine/scene/resources.h"
#include "game/weapon/weapon.h"

namespace game {

/// The launcher model shared by both sides. Writing it raises the change event even when it
/// stays the same.
class TypePlayerSettings : public eng::DataAsset {
 public:
  eng::Event<Weapon::TypeWeapon> HandleUpdateType;

  Weapon::TypeWeapon CurrentType() const { return _currentType; }
  void CurrentType(Weapon::TypeWeapon type);
  void SetState(Weapon::TypeWeapon type) { CurrentType(type); }

  // Set by content: the model before the game loads.
  Weapon::TypeWeapon _currentType = Weapon::TypeWeapon::Slingshot;
};

}  // namespace game
