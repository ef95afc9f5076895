/*
 * Runs the weapon inventory, its tools panel, the tab bars and the opening chests in an engine and
 * checks both the data and the cells shown for it. Items go in as copies, so tests reach the live
 * item through items() or chests() and its view from there. Input and frames are driven by hand,
 * and a demo component's fields are set before the first frame, when it builds its parts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/resources/texture.h"
#include "engine/ui/rect_transform.h"
#include "packages/inventory/quib_inventory.h"
#include "packages/inventory/quib_item_ui.h"
#include "packages/inventory/quib_test_inventory.h"
#include "support/engine_run.h"

namespace {

using pkg::QuibChest;
using pkg::QuibChestUI;
using pkg::QuibInventory;
using pkg::QuibItem;
using pkg::QuibItemUI;
using pkg::QuibItemWeapon;
using pkg::QuibUiItemWeapons;
using pkg::QuibWeaponsState;
using pkg::Rare;
using pkg::TypeStateWeapons;

/// A weapon cell with its labels, rarity images and four stars, as a scene would lay it out.
std::shared_ptr<eng::Template> WeaponCell() {
  return std::make_shared<eng::Template>("WeaponCell", [](eng::SceneObject& root) {
    auto& cell = root.AddComponent<QuibUiItemWeapons>();
    auto part = [&](const char* name) -> eng::SceneObject& { return eng::ui::CreateElement(name, &root.transform()); };
    cell.icons = part("Icon").AddComponent<eng::ui::Image>();
    cell.cpValue = part("Cp").AddComponent<eng::ui::Label>();
    cell.levelValue = part("Level").AddComponent<eng::ui::Label>();
    cell.rareImageBack = part("Back").AddComponent<eng::ui::Image>();
    cell.rareImageLevel = part("Badge").AddComponent<eng::ui::Image>();
    for (int i = 0; i < 4; ++i) cell.stars.emplace_back(part("Star"));
  });
}

std::shared_ptr<QuibItemWeapon> Weapon(std::string name, Rare rare, std::vector<QuibWeaponsState> stats = {}) {
  auto weapon = std::make_shared<QuibItemWeapon>();
  weapon->name = std::move(name);
  weapon->rare = rare;
  weapon->weaponsStates = std::move(stats);
  return weapon;
}

QuibWeaponsState Stat(TypeStateWeapons type, float value) {
  QuibWeaponsState state;
  state.typeStateWeapons = type;
  state.valueState = value;
  return state;
}

class Inventory : public ::testing::Test {
 protected:
  // Input is added before the run opens, and the content element is made after it. The engine owns
  // the input, so the raw pointer is valid only as long as run lives.
  Inventory() {
    input = &run.engine.Add(std::make_unique<eng::Input>());
    run.Open();
    content = &eng::ui::CreateElement("Content");
  }

  // The frame after the release lets the engine see the key up, so that the next call counts as a
  // new press; the demo test relies on this for 31 presses in a row.
  void PressKey(eng::Key key) {
    input->InjectKey(key, true);
    run.engine.Frame();
    input->InjectKey(key, false);
    run.engine.Frame();
  }

  test::EngineRun run;
  eng::Input* input = nullptr;
  eng::SceneObject* content = nullptr;
};

TEST_F(Inventory, ItemsAreSortedByRarityKeepingTheOrderTheyCameIn) {
  QuibInventory inventory(*content, WeaponCell(), 30);
  for (auto& item : {Weapon("rare", Rare::Rare), Weapon("first legendary", Rare::Legendary),
                     Weapon("common", Rare::Common), Weapon("second legendary", Rare::Legendary)}) {
    EXPECT_TRUE(inventory.AddItems(*item));
  }
  std::vector<std::string> order;
  for (auto& item : inventory.items()) order.push_back(item->name);
  // The highest rarity comes first, and equal ones keep their order of arrival: the legendary
  // items were added second and fourth and stay in that order.
  EXPECT_EQ(order, (std::vector<std::string>{"first legendary", "second legendary", "rare", "common"}));
  for (int i = 0; i < 4; ++i) {
    // The cells must be reordered along with the list, or the screen would show another order than
    // items().
    EXPECT_EQ(inventory.items()[i]->CurrentUi->transform().siblingIndex(), i);
    EXPECT_EQ(inventory.items()[i]->CurrentInventory, &inventory);
  }
  EXPECT_EQ(inventory.GetSizeInventory(), 4);
}

TEST_F(Inventory, AWeaponCellShowsCombatPowerLevelRarityAndStars) {
  QuibInventory inventory(*content, WeaponCell(), 30);
  auto weapon = Weapon("rifle", Rare::Epic, {Stat(TypeStateWeapons::Damage, 75), Stat(TypeStateWeapons::Accuracy, 50)});
  weapon->icons.texture = eng::Texture::Solid({1, 0, 0, 1});
  ASSERT_TRUE(inventory.AddItems(*weapon));
  auto& copy = static_cast<QuibItemWeapon&>(*inventory.items()[0]);
  EXPECT_NE(&copy, weapon.get());
  EXPECT_EQ(copy.Cp(), 62);
  ASSERT_TRUE(copy.currentUiWeapon);
  auto& cell = *copy.currentUiWeapon;
  EXPECT_EQ(cell.cpValue->text(), "62");
  EXPECT_EQ(cell.levelValue->text(), "lvl 1");
  EXPECT_EQ(cell.icons->sprite.texture, weapon->icons.texture);
  EXPECT_EQ(cell.rareImageBack->color, QuibItemUI::GetColorRare(Rare::Epic));
  EXPECT_EQ(cell.rareImageLevel->color, eng::Color(0.35f, 0.07f, 0.55f, 1));
  // Epic lights three of the four stars; the last one stays in the cell but inactive.
  std::vector<bool> shown;
  for (auto& star : cell.stars) shown.push_back(star->activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false}));
}

TEST_F(Inventory, CombatPowerNeedsBothDamageAndAccuracy) {
  struct Case {
    std::vector<QuibWeaponsState> stats;
    int cp;
  };
  // Both non-zero results fit damage times accuracy over 60 with the fraction dropped: 75 × 50 /
  // 60 = 62.5 gives 62, and 10 × 60 / 60 gives 10. The second case also shows that the order of
  // the two stats does not matter and that the first Damage counts, since 99 would give 99.
  const std::vector<Case> cases = {
      {{Stat(TypeStateWeapons::Damage, 75), Stat(TypeStateWeapons::Accuracy, 50)}, 62},
      {{Stat(TypeStateWeapons::Accuracy, 60), Stat(TypeStateWeapons::Damage, 10), Stat(TypeStateWeapons::Damage, 99)},
       10},
      {{Stat(TypeStateWeapons::Damage, 75)}, 0},
      {{Stat(TypeStateWeapons::Accuracy, 50), Stat(TypeStateWeapons::Range, 9)}, 0},
      {{}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Weapon("w", Rare::Common, c.stats)->Cp(), c.cp);
}

TEST_F(Inventory, StatTextsAndRarityColours) {
  QuibWeaponsState stat = Stat(TypeStateWeapons::CriticalHitChance, 0);
  stat.prefix = "+";
  stat.suffix = "%";
  // A value of exactly zero reads as a dash, without prefix or suffix.
  EXPECT_EQ(stat.GetTextData(), "-");
  // 12.25 and -0.75 are exact in binary, so they are true halves; rounding to even would turn
  // 12.25 into 12.2. The prefix goes before the minus sign, and 0.04 keeps its number although it
  // rounds to 0.0, because the dash is for zero itself.
  for (auto [value, text] : {std::pair{12.345f, "+12.3%"}, {12.25f, "+12.3%"}, {-0.75f, "+-0.8%"}, {0.04f, "+0.0%"}}) {
    stat.valueState = value;
    EXPECT_EQ(stat.GetTextData(), text) << value;  // a half rounds away from zero
  }

  EXPECT_EQ(QuibItemUI::GetColorRare(Rare::Common), eng::Color(0.49f, 0.54f, 0.57f, 1));
  EXPECT_EQ(QuibItemUI::GetColorRare(Rare::Legendary), eng::Color(0.57f, 0.19f, 0.51f, 1));
  EXPECT_THROW(QuibItemUI::GetColorRare(static_cast<Rare>(4)), std::out_of_range);
}

TEST_F(Inventory, AFullInventoryOrAListThatDoesNotFitAddsNothing) {
  QuibInventory inventory(*content, WeaponCell(), 3);
  std::vector<std::shared_ptr<QuibItem>> two = {Weapon("a", Rare::Common), Weapon("b", Rare::Rare)};
  EXPECT_TRUE(inventory.AddItems(two));
  // 2 + 2 is more than 3, so the whole list is refused even though one item would fit, and neither
  // the count nor the cells change.
  EXPECT_FALSE(inventory.AddItems(two));
  EXPECT_EQ(inventory.GetSizeInventory(), 2);
  EXPECT_EQ(content->transform().children().size(), 2u);
  // The same item is accepted again, as duplicates are allowed; it takes the last place, and the
  // next add fails.
  EXPECT_TRUE(inventory.AddItems(*two[0]));
  EXPECT_FALSE(inventory.AddItems(*two[0]));
  EXPECT_EQ(content->transform().children().size(), 3u);
}

TEST_F(Inventory, TheToolsPanelFollowsTheSelectedWeaponCell) {
  auto& tools = eng::ui::CreateElement("Tools");
  tools.SetActive(false);
  QuibInventory inventory(*content, WeaponCell(), 30, &tools);
  inventory.AddItems(*Weapon("a", Rare::Common));
  inventory.AddItems(*Weapon("b", Rare::Common));
  auto& first = *static_cast<QuibItemWeapon&>(*inventory.items()[0]).currentUiWeapon;
  auto& second = *static_cast<QuibItemWeapon&>(*inventory.items()[1]).currentUiWeapon;
  first.transform().SetLocalPosition({10, 20, 0});
  second.transform().SetLocalPosition({30, 40, 0});

  // The click goes from the cell through its inventory to the panel, which is switched on and
  // moved to the cell's position. The selection itself is static, shared by all inventories.
  first.Click();
  EXPECT_EQ(QuibUiItemWeapons::SelectedItems(), &first);
  EXPECT_TRUE(tools.activeSelf());
  EXPECT_EQ(tools.GetComponent<eng::ui::RectTransform>()->anchoredPosition, eng::Vec2(10, 20));
  second.Click();
  EXPECT_EQ(QuibUiItemWeapons::SelectedItems(), &second);
  EXPECT_TRUE(tools.activeSelf());
  EXPECT_EQ(tools.GetComponent<eng::ui::RectTransform>()->anchoredPosition, eng::Vec2(30, 40));

  // A cell that the interface places by its rect transform is followed there.
  first.object().AddComponent<eng::ui::RectTransform>().anchoredPosition = {50, 60};
  first.Click();
  EXPECT_EQ(tools.GetComponent<eng::ui::RectTransform>()->anchoredPosition, eng::Vec2(50, 60));
}

TEST_F(Inventory, CellsThatOutliveTheirInventoryForgetIt) {
  auto& tools = eng::ui::CreateElement("Tools");
  // Kept outside the block so that the cell can be used after its inventory is gone; the cell
  // lives on under content.
  QuibUiItemWeapons* cell = nullptr;
  {
    QuibInventory inventory(*content, WeaponCell(), 30, &tools);
    inventory.AddItems(*Weapon("a", Rare::Common));
    cell = static_cast<QuibItemWeapon&>(*inventory.items()[0]).currentUiWeapon.Get();
    cell->Click();
  }
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->CurrentInventory, nullptr);
  // The earlier click opened the panel, so it is closed here; otherwise the last check could not
  // tell whether the second click reached it.
  tools.SetActive(false);
  cell->Click();  // the selected cell and this one no longer reach an inventory
  EXPECT_EQ(QuibUiItemWeapons::SelectedItems(), cell);
  EXPECT_FALSE(tools.activeSelf());
}

TEST_F(Inventory, TheDemoAddsARandomItemAtEachSPressUpToThirty) {
  auto& driver = run.engine.CreateObject("Demo").AddComponent<pkg::QuibTestInventory>();
  driver.content = *content;
  driver.prefab = WeaponCell();
  driver.testItems = {Weapon("a", Rare::Common), Weapon("b", Rare::Legendary)};
  driver.panelTools = std::make_shared<eng::Template>(
      "Tools", [](eng::SceneObject& root) { root.AddComponent<eng::ui::RectTransform>(); });
  // The driver makes its inventory and panel by the end of this frame, so its fields have to be
  // filled by now.
  run.engine.Frame();
  ASSERT_NE(driver.inventoryWeapons(), nullptr);
  ASSERT_NE(driver.spawnPanelTools(), nullptr);
  EXPECT_FALSE(driver.spawnPanelTools()->activeSelf());

  PressKey(eng::Key::A);  // not the inventory's key
  EXPECT_EQ(driver.inventoryWeapons()->GetSizeInventory(), 0);
  // Presses 1 to 30 fill the inventory, and the 31st is refused.
  for (int press = 1; press <= 31; ++press) PressKey(eng::Key::S);
  EXPECT_EQ(driver.inventoryWeapons()->GetSizeInventory(), 30);
  EXPECT_EQ(content->transform().children().size(), 30u);
}

// The demo opens the first tab of both bars when it starts, and its buttons open the others.
TEST_F(Inventory, TheDemoOpensTheFirstTabOfBothBarsAndItsButtonsSwitchThem) {
  auto& driver = run.engine.CreateObject("Demo").AddComponent<pkg::QuibTestInventory>();
  driver.content = *content;
  driver.prefab = WeaponCell();
  // Each tab pairs a button image with a page, and the pages are handed back so that a test can
  // ask which are active after the bar has moved into the driver. Only the enabled texture is set,
  // so a button with a sprite is the open one.
  auto bar = [](int count, std::vector<eng::SceneObject*>& pages) {
    core::QuibTabBar tabs;
    tabs.enabledTab = {eng::Texture::Solid(eng::Color{1, 1, 1, 1})};
    for (int i = 0; i < count; ++i) {
      auto& page = eng::ui::CreateElement("Page");
      pages.push_back(&page);
      tabs.tabs.push_back({eng::ui::CreateElement("Button").AddComponent<eng::ui::Image>(), page});
    }
    return tabs;
  };
  std::vector<eng::SceneObject*> kinds, loadouts;
  driver.inventoryTabs = bar(2, kinds);
  driver.inventoryLoadoutTabs = bar(3, loadouts);
  auto shown = [](const std::vector<eng::SceneObject*>& pages) {
    std::vector<bool> active;
    for (auto* page : pages) active.push_back(page->activeSelf());
    return active;
  };
  run.engine.Frame();
  EXPECT_EQ(shown(kinds), (std::vector<bool>{true, false}));
  EXPECT_EQ(shown(loadouts), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(driver.inventoryTabs.tabs[0].button->sprite);
  EXPECT_FALSE(driver.inventoryTabs.tabs[1].button->sprite);

  // Different indexes for the two bars show that each call reaches its own bar.
  driver.OpenTabTypeInv(1);
  driver.OpenLoadoutTabs(2);
  EXPECT_EQ(shown(kinds), (std::vector<bool>{false, true}));
  EXPECT_EQ(shown(loadouts), (std::vector<bool>{false, false, true}));
}

TEST(ChestTime, TimeSpansAreWrittenInTheConstantForm) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Days appear only once a full day is reached, and the fraction only when there is one, with
  // seven digits. 90061 is 86400 + 3600 + 60 + 1, hence 1.01:01:01.
  const std::vector<Case> cases = {
      {10, "00:00:10"}, {9.5, "00:00:09.5000000"}, {3599, "00:59:59"}, {90061, "1.01:01:01"}, {-1, "-00:00:01"}};
  for (const auto& c : cases) EXPECT_EQ(QuibChest::FormatTimeSpan(c.seconds), c.text);
}

/// A chest view with its timer label.
std::shared_ptr<eng::Template> ChestView() {
  return std::make_shared<eng::Template>("ChestView", [](eng::SceneObject& root) {
    auto& view = root.AddComponent<QuibChestUI>();
    view.icons = eng::ui::CreateElement("Icon", &root.transform()).AddComponent<eng::ui::Image>();
    view.timer = eng::ui::CreateElement("Timer", &root.transform()).AddComponent<eng::ui::Label>();
  });
}

TEST_F(Inventory, AChestCountsDownEachSecondThenOpensAndAClickRemovesIt) {
  auto& driver = run.engine.CreateObject("Chests").AddComponent<pkg::QuibTestOpeningChest>();
  auto chest = std::make_shared<QuibChest>();
  driver.chests = {chest};
  driver.content = *content;
  driver.prefab = ChestView();
  run.engine.Frame();
  ASSERT_NE(driver.chestTest(), nullptr);
  EXPECT_TRUE(driver.chestTest()->HasInstance());

  PressKey(eng::Key::A);
  ASSERT_EQ(driver.chestTest()->chests().size(), 1u);
  // Holding the list's own copy keeps it in reach after its view is gone, while chest stays the
  // untouched model with its 10 seconds.
  auto copy = driver.chestTest()->chests()[0];
  EXPECT_NE(copy, chest);
  ASSERT_TRUE(copy->currentUiElement);
  QuibChestUI& view = *copy->currentUiElement;
  EXPECT_EQ(view.timer->text(), "");  // written by the next second

  std::vector<std::string> shown;
  // After pass n, counted from 0, there are 9 - n seconds left: 9 after the first, 1 after the
  // ninth, and at 0 the label turns to Open.
  for (int second = 0; second < 10; ++second) {
    run.engine.RunFor(1.0);
    shown.push_back(view.timer->text());
  }
  EXPECT_EQ(shown.front(), "00:00:09");
  EXPECT_EQ(shown[8], "00:00:01");
  EXPECT_EQ(shown.back(), "Open");
  EXPECT_EQ(chest->TimeSecondOpening(), 10);

  view.Click();
  // The removal shows after a frame. From here on view refers to a destroyed component and must
  // not be used; currentUiElement reads as empty instead.
  run.engine.Frame();
  EXPECT_FALSE(copy->currentUiElement);
  run.engine.RunFor(1.0);
  EXPECT_LT(copy->TimeSecondOpening(), 0);  // it stays in the list without a view
  EXPECT_EQ(driver.chestTest()->chests().size(), 1u);
}

TEST_F(Inventory, AClickBeforeTheEndLeavesTheChest) {
  pkg::QuibOpeningChests chests(*content, ChestView());
  QuibChest chest;
  chests.AddElement(chest);
  // A second owner of the element, so that RemoveElement can drop it from the list while its
  // argument stays alive.
  auto copy = chests.chests()[0];
  run.engine.RunFor(1.0);
  // One of ten seconds has passed, so the click must not remove the view; RemoveElement below
  // takes the chest off the list although time is left.
  copy->currentUiElement->Click();
  run.engine.Frame();
  EXPECT_TRUE(copy->currentUiElement);
  chests.RemoveElement(*copy);
  EXPECT_TRUE(chests.chests().empty());
}

}  // namespace
