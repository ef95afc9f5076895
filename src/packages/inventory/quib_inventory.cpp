/*
 * Adds copies of items to a bounded grid and keeps their cells in rarity order. An addition checks
 * the capacity, clones the item, creates a cell under the content object and links the two, then
 * sorts the list and renumbers the cells to match. The tools panel is placed by free functions
 * that need no inventory.
 */
#include "packages/inventory/quib_inventory.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "packages/inventory/quib_item_ui.h"

namespace pkg {

QuibInventory::QuibInventory(eng::SceneObject& content, std::shared_ptr<eng::Template> prefab, int capacity)
    : QuibInventory(content, std::move(prefab), capacity, nullptr) {}

QuibInventory::QuibInventory(eng::SceneObject& content, std::shared_ptr<eng::Template> prefab, int capacity,
                             eng::SceneObject* tools)
    : countGrid(capacity), contentInventory(content), prefabGrid(std::move(prefab)), objectTools(tools) {}

QuibInventory::~QuibInventory() {
  for (const auto& item : myItems) {
    // The cell's pointer back is a plain one, so a later click would follow it into a destroyed
    // inventory; QuibUiItemWeapons::Click tests it for null.
    if (QuibItemUI* cell = item->CurrentUi.Get()) cell->CurrentInventory = nullptr;
  }
}

bool QuibInventory::AddItems(const QuibItem& item) {
  if (GetSizeInventory() >= countGrid) return false;
  AddOne(item);
  return true;
}

bool QuibInventory::AddItems(const std::vector<std::shared_ptr<QuibItem>>& items) {
  // Checked for the whole batch before anything is added: with 3 of 5 places taken, a batch of 3
  // is refused.
  if (GetSizeInventory() + static_cast<int>(items.size()) > countGrid) return false;
  for (const auto& item : items) {
    if (item) AddOne(*item);
  }
  return true;
}

void QuibInventory::AddOne(const QuibItem& item) {
  auto copy = item.Clone();
  auto& cellObject = eng::engine().Instantiate(*prefabGrid, &contentInventory->transform());
  auto* cell = cellObject.GetComponent<QuibItemUI>();
  if (cell) {
    cell->Init(*this);
    copy->Init(*this, *cell);
  }
  myItems.push_back(copy);
  // The new item starts at the end, and a stable sort leaves it behind its equals: a Rare added to
  // Epic, Rare, Common lands third.
  std::stable_sort(myItems.begin(), myItems.end(),
                   [](const auto& a, const auto& b) { return static_cast<int>(a->rare) > static_cast<int>(b->rare); });
  // One insertion shifts every item behind it, so the cells are renumbered from the front.
  for (int i = 0; i < static_cast<int>(myItems.size()); ++i) myItems[i]->SetSiblingIndex(i);
}

void QuibInventory::HideTools(const eng::Component& cell, bool show) {
  if (objectTools) MoveToolsPanel(*objectTools, cell, show);
}

eng::Vec2 CellPosition(const eng::Component& cell) {
  // The interface places an element by its rect transform; its Transform's position is unused.
  if (auto* rect = cell.GetComponent<eng::ui::RectTransform>()) return rect->anchoredPosition;
  const eng::Vec3& position = cell.transform().localPosition();
  return {position.x, position.y};
}

void MoveToolsPanel(eng::SceneObject& panel, const eng::Component& cell, bool show) {
  // A panel without a rect transform keeps its place but is still shown or hidden.
  if (auto* rect = panel.GetComponent<eng::ui::RectTransform>()) rect->anchoredPosition = CellPosition(cell);
  panel.SetActive(show);
}

}  // namespace pkg
