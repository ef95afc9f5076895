/*
 * Two demo components turn key presses into random picks: S adds an item to the inventory, A adds
 * a chest to the timed list. Both build their containers in `OnStart`, and the frame handlers do
 * nothing until these exist.
 */
#include "packages/inventory/quib_test_inventory.h"

#include "core/collections/extension_list.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "packages/inventory/quib_item_ui.h"

namespace pkg {
namespace {

bool KeyWentDown(eng::Key key) {
  auto* input = eng::engine().Find<eng::Input>();
  return input && input->KeyPressed(key);
}

}  // namespace

void QuibTestInventory::OnStart() {
  if (panelTools) {
    // Without a `toolsContent` the panel gets no parent.
    auto& panel = eng::engine().Instantiate(*panelTools, toolsContent ? &toolsContent->transform() : nullptr);
    panel.SetActive(false);
    spawnPanelTools_ = panel;
  }
  // The panel comes first because the inventory takes its pointer here; without a panel template
  // that pointer is null.
  inventoryWeapons_.emplace(*content, prefab, kCapacity, spawnPanelTools_.Get());
  inventoryTabs.OpenTab(0);
  inventoryLoadoutTabs.OpenTab(0);
}

void QuibTestInventory::OnFrame() {
  if (!KeyWentDown(eng::Key::S) || testItems.empty() || !inventoryWeapons_) return;
  auto& item = core::ExtensionList::GetRandomItem(testItems);
  // A null entry in the list can be drawn; that key press then adds nothing.
  if (item) inventoryWeapons_->AddItems(*item);
}

void QuibTestInventory::HideTools(const QuibUiItemWeapons& cell, bool show) {
  if (spawnPanelTools_) MoveToolsPanel(*spawnPanelTools_, cell, show);
}

void QuibTestOpeningChest::OnStart() { chestTest_ = std::make_unique<QuibOpeningChests>(*content, prefab); }

void QuibTestOpeningChest::OnFrame() {
  if (!KeyWentDown(eng::Key::A) || chests.empty() || !chestTest_) return;
  auto& chest = core::ExtensionList::GetRandomItem(chests);
  // As with the items, drawing a null entry adds nothing.
  if (chest) chestTest_->AddElement(*chest);
}

}  // namespace pkg
