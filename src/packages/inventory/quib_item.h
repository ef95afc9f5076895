#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/scene/ref.h"
#include "engine/scene/resources.h"
#include "engine/ui/texture.h"

namespace pkg {

class QuibInventory;
class QuibItemUI;
class QuibUiItemWeapons;

enum class Rare { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
enum class TypeWeapons { Pistol = 0, SemiAutomaticWeapons = 1, Shotgun = 2, Rifle = 3, SniperRifle = 4 };
enum class TypeStateWeapons {
  Damage = 0,
  Accuracy = 1,
  RateOfFire = 2,
  Range = 3,
  CriticalHitChance = 4,
  CriticalDamage = 5,
  Ammunition = 6,
  Recharge = 7,
  NumberOfBullets = 8,
  AimingTime = 9,
  DamageOverTime = 10,
  ExplosionRadius = 11
};

/// An item of the inventory. The inventory holds copies of template items, each shown by a cell.
class QuibItem : public eng::DataAsset {
 public:
  eng::ui::Sprite icons;
  Rare rare = Rare::Common;
  QuibInventory* CurrentInventory = nullptr;
  eng::Ref<QuibItemUI> CurrentUi;

  /// A new item with this one's data, not yet in an inventory.
  virtual std::shared_ptr<QuibItem> Clone() const = 0;
  virtual void Init(QuibInventory& inventory, QuibItemUI& cell);
  /// Puts the item's cell at `index` among its siblings.
  virtual void SetSiblingIndex(int index);

 protected:
  void CopyItemTo(QuibItem& copy) const;
};

/// One stat of a weapon, with the texts written around its value.
struct QuibWeaponsState {
  TypeStateWeapons typeStateWeapons = TypeStateWeapons::Damage;
  float valueState = 0;
  eng::ui::Sprite iconsState;
  std::string prefix;
  std::string suffix;

  /// "-" for 0, otherwise the value to one decimal (halves away from zero) between the prefix and
  /// the suffix.
  std::string GetTextData() const;
};

/// A weapon: its combat power comes from its damage and accuracy stats.
class QuibItemWeapon : public QuibItem {
 public:
  TypeWeapons typeWeapons = TypeWeapons::Pistol;
  int level = 1;
  std::vector<QuibWeaponsState> weaponsStates;
  eng::Ref<QuibUiItemWeapons> currentUiWeapon;

  /// The whole part of damage x accuracy / 60; 0 when the weapon lacks either stat.
  int Cp() const;
  /// The first stat of that type, or null.
  const QuibWeaponsState* GetState(TypeStateWeapons type) const;

  std::shared_ptr<QuibItem> Clone() const override;
  void Init(QuibInventory& inventory, QuibItemUI& cell) override;
};

}  // namespace pkg
