/*
 * Fills item cells and tracks the one selected weapon cell. The setters skip parts that a cell
 * lacks, so a prefab may leave some out. The selection lives in the engine's state and is shared
 * by the weapon cells of different inventories.
 */
#include "packages/inventory/quib_item_ui.h"

#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "packages/inventory/quib_inventory.h"

namespace pkg {
namespace {

struct Selection {
  eng::Ref<QuibUiItemWeapons> selected;
};

}  // namespace

void QuibItemUI::Init(QuibInventory& inventory) { CurrentInventory = &inventory; }

void QuibItemUI::SetIcons(const eng::ui::Sprite& sprite) {
  if (icons) icons->sprite = sprite;
}

eng::Color QuibItemUI::GetColorRare(Rare rare) {
  switch (rare) {
    case Rare::Common: return {0.49f, 0.54f, 0.57f, 1};
    case Rare::Rare: return {0.1f, 0.24f, 0.53f, 1};
    case Rare::Epic: return {0.35f, 0.07f, 0.55f, 1};
    case Rare::Legendary: return {0.57f, 0.19f, 0.51f, 1};
  }
  // Reached only by a value outside the enum, such as a number cast to it.
  throw std::out_of_range("rare");
}

QuibUiItemWeapons* QuibUiItemWeapons::SelectedItems() { return eng::engine().State<Selection>().selected.Get(); }

void QuibUiItemWeapons::SetCp(int cp) {
  if (cpValue) cpValue->SetText(std::to_string(cp));
}

void QuibUiItemWeapons::SetLevelValue(int level) {
  if (levelValue) levelValue->SetText("lvl " + std::to_string(level));
}

void QuibUiItemWeapons::SetColorRare(Rare rare) {
  const eng::Color color = GetColorRare(rare);
  if (rareImageLevel) rareImageLevel->color = color;
  if (rareImageBack) rareImageBack->color = color;
}

void QuibUiItemWeapons::SetCountStars(int n) {
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    // The bound is inclusive, so Common (0) lights one star and Legendary (3) lights four; the
    // rest are switched off.
    if (stars[i]) stars[i]->SetActive(i <= n);
  }
}

void QuibUiItemWeapons::SetStateButtonUpgradeInfo(bool show) {
  if (buttonUpgradeInfo) buttonUpgradeInfo->SetActive(show);
}

void QuibUiItemWeapons::Click() {
  auto& selection = eng::engine().State<Selection>();
  if (auto* selected = selection.selected.Get()) {
    // The old cell may belong to another inventory with its own panel, so the call goes through
    // that cell's inventory. Hiding must come before showing: when both cells share a panel, the
    // reverse order would leave it hidden. A second click on the selected cell hides and shows the
    // panel again, and the cell stays selected.
    if (selected->CurrentInventory) selected->CurrentInventory->HideTools(*selected, false);
    selection.selected.Reset();
  }
  if (CurrentInventory) CurrentInventory->HideTools(*this, true);
  selection.selected = this;
}

}  // namespace pkg
