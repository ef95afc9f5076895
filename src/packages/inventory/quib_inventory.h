#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "packages/inventory/quib_item.h"

namespace pkg {

/// A grid of item cells, kept sorted by rarity, highest first; items of one rarity stay in the
/// order they came. It owns the item copies, the scene owns their cells.
class QuibInventory {
 public:
  QuibInventory(eng::SceneObject& content, std::shared_ptr<eng::Template> prefab, int capacity);
  QuibInventory(eng::SceneObject& content, std::shared_ptr<eng::Template> prefab, int capacity,
                eng::SceneObject* tools);
  /// Its cells may outlive it in the scene; they are told that it is gone.
  ~QuibInventory();
  QuibInventory(const QuibInventory&) = delete;
  QuibInventory& operator=(const QuibInventory&) = delete;

  /// Adds a copy of the template; false when the inventory is full.
  bool AddItems(const QuibItem& item);
  /// Adds a copy of each, in order; false, adding nothing, when they do not all fit.
  bool AddItems(const std::vector<std::shared_ptr<QuibItem>>& items);
  int GetSizeInventory() const { return static_cast<int>(myItems.size()); }
  /// Moves the tools panel to the cell and shows or hides it; nothing without a panel.
  void HideTools(const eng::Component& cell, bool show);

  const std::vector<std::shared_ptr<QuibItem>>& items() const { return myItems; }

  int countGrid;
  eng::Ref<eng::SceneObject> contentInventory;
  std::shared_ptr<eng::Template> prefabGrid;
  eng::Ref<eng::SceneObject> objectTools;

 private:
  void AddOne(const QuibItem& item);

  std::vector<std::shared_ptr<QuibItem>> myItems;
};

/// Where a cell stands in its parent: its rect transform's anchored position, or without one its
/// local position.
eng::Vec2 CellPosition(const eng::Component& cell);
/// Puts a tools panel at the cell's position and shows or hides it.
void MoveToolsPanel(eng::SceneObject& panel, const eng::Component& cell, bool show);

}  // namespace pkg
