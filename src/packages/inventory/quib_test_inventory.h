#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/ui/quib_tab_bar_navigation.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "packages/inventory/quib_chest.h"
#include "packages/inventory/quib_inventory.h"
#include "packages/inventory/quib_item.h"
#include "packages/inventory/quib_opening_chests.h"

namespace pkg {

/// Demonstrates the inventory: a grid of 30 cells that gains a random test item each time the S
/// key goes down, and two tab bars (the kinds of inventory and the loadouts) that open on their
/// first tab.
class QuibTestInventory : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> content;
  std::shared_ptr<eng::Template> prefab;
  std::vector<std::shared_ptr<QuibItem>> testItems;
  std::shared_ptr<eng::Template> panelTools;
  eng::Ref<eng::SceneObject> toolsContent;
  core::QuibTabBar inventoryTabs;
  core::QuibTabBar inventoryLoadoutTabs;

  static constexpr int kCapacity = 30;

  void OnStart() override;
  void OnFrame() override;
  /// For buttons: open that tab of `inventoryTabs` or of `inventoryLoadoutTabs`.
  void OpenTabTypeInv(int id) { inventoryTabs.OpenTab(id); }
  void OpenLoadoutTabs(int id) { inventoryLoadoutTabs.OpenTab(id); }
  /// Moves the tools panel to the cell and shows or hides it.
  void HideTools(const QuibUiItemWeapons& cell, bool show);

  QuibInventory* inventoryWeapons() { return inventoryWeapons_ ? &*inventoryWeapons_ : nullptr; }
  eng::SceneObject* spawnPanelTools() const { return spawnPanelTools_.Get(); }

 private:
  std::optional<QuibInventory> inventoryWeapons_;
  eng::Ref<eng::SceneObject> spawnPanelTools_;
};

/// Demonstrates the chest timers: a random chest joins the list each time the A key goes down.
class QuibTestOpeningChest : public eng::Component {
 public:
  std::vector<std::shared_ptr<QuibChest>> chests;
  eng::Ref<eng::SceneObject> content;
  std::shared_ptr<eng::Template> prefab;

  void OnStart() override;
  void OnFrame() override;

  QuibOpeningChests* chestTest() { return chestTest_.get(); }

 private:
  std::unique_ptr<QuibOpeningChests> chestTest_;
};

}  // namespace pkg
