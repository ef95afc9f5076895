#pragma once

#include <vector>

#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text/label.h"
#include "packages/inventory/quib_item.h"

namespace pkg {

/// A cell of the inventory grid.
class QuibItemUI : public eng::Component {
 public:
  eng::Ref<eng::ui::Image> icons;
  /// Null until `Init`, and again once the inventory is gone.
  QuibInventory* CurrentInventory = nullptr;

  virtual void Init(QuibInventory& inventory);
  /// For a button.
  virtual void Click() = 0;
  void SetIcons(const eng::ui::Sprite& sprite);
  /// The colour of a rarity; throws `std::out_of_range` naming "rare" for any other value.
  static eng::Color GetColorRare(Rare rare);
};

/// A weapon's cell: combat power, level, rarity colours and stars. One weapon cell at a time is
/// selected, and the inventory's tools panel follows it.
class QuibUiItemWeapons : public QuibItemUI {
 public:
  std::vector<eng::Ref<eng::SceneObject>> stars;
  eng::Ref<eng::ui::Label> cpValue;
  eng::Ref<eng::ui::Label> levelValue;
  eng::Ref<eng::SceneObject> buttonUpgradeInfo;
  eng::Ref<eng::ui::Image> rareImageBack;
  eng::Ref<eng::ui::Image> rareImageLevel;

  /// The selected weapon cell of this run, or null.
  static QuibUiItemWeapons* SelectedItems();

  void SetCp(int cp);
  void SetLevelValue(int level);
  void SetColorRare(Rare rare);
  /// Shows star i when i <= n: a common weapon shows one star, a legendary one four.
  void SetCountStars(int n);
  void SetStateButtonUpgradeInfo(bool show);
  void Click() override;
};

}  // namespace pkg
