/*
 * Copies items, links them to their cells and works out a weapon's figures. Clone carries over the
 * data but not the inventory and cell links, which Init sets once the copy has a cell. A weapon's
 * Init also writes its icon, combat power, level and rarity to the cell, so a later change to
 * those fields does not show by itself.
 */
#include "packages/inventory/quib_item.h"

#include <fmt/format.h>

#include <cmath>

#include "packages/inventory/quib_item_ui.h"

namespace pkg {

void QuibItem::Init(QuibInventory& inventory, QuibItemUI& cell) {
  CurrentInventory = &inventory;
  CurrentUi = cell;
}

void QuibItem::SetSiblingIndex(int index) {
  if (CurrentUi) CurrentUi->transform().SetSiblingIndex(index);
}

// Shared by the Clone overrides; a data field added to QuibItem needs a line here or copies lose
// it.
void QuibItem::CopyItemTo(QuibItem& copy) const {
  copy.name = name;
  copy.icons = icons;
  copy.rare = rare;
}

std::string QuibWeaponsState::GetTextData() const {
  // Only an exact 0 gives the dash; 0.04 still prints as 0.0 with its prefix and suffix.
  if (valueState == 0) return "-";
  // A stat of 12.25 reads 12.3, as people round, where the exact binary half would go to even.
  const double tenths = std::round(static_cast<double>(valueState) * 10.0);
  return prefix + fmt::format("{:.1f}", tenths / 10.0) + suffix;
}

int QuibItemWeapon::Cp() const {
  const QuibWeaponsState* damage = GetState(TypeStateWeapons::Damage);
  const QuibWeaponsState* accuracy = GetState(TypeStateWeapons::Accuracy);
  if (!damage || !accuracy) return 0;  // a weapon that lacks either stat has no combat power
  // Accuracy 60 leaves the damage as it is; damage 50 with accuracy 45 gives 37.5, cut to 37.
  return static_cast<int>(damage->valueState * (accuracy->valueState / 60.0f));
}

const QuibWeaponsState* QuibItemWeapon::GetState(TypeStateWeapons type) const {
  for (const auto& state : weaponsStates) {
    if (state.typeStateWeapons == type) return &state;
  }
  return nullptr;
}

std::shared_ptr<QuibItem> QuibItemWeapon::Clone() const {
  auto copy = std::make_shared<QuibItemWeapon>();
  CopyItemTo(*copy);
  copy->typeWeapons = typeWeapons;
  copy->level = level;
  copy->weaponsStates = weaponsStates;
  return copy;
}

void QuibItemWeapon::Init(QuibInventory& inventory, QuibItemUI& cell) {
  QuibItem::Init(inventory, cell);
  // Null for a cell of another kind, which then gets only the icon.
  currentUiWeapon = dynamic_cast<QuibUiItemWeapons*>(&cell);
  cell.SetIcons(icons);
  if (currentUiWeapon) {
    currentUiWeapon->SetCp(Cp());
    currentUiWeapon->SetLevelValue(level);
    currentUiWeapon->SetColorRare(rare);
    currentUiWeapon->SetCountStars(static_cast<int>(rare));
  }
}

}  // namespace pkg
