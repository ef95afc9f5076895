/*
 * Builds the inventory page: a weapons panel and a chests panel in the same place, a row of tabs
 * to choose between them, and two key caps that add a random test item. The page's own code mostly
 * constructs and connects. It puts two driver components on the root, hands them templates,
 * containers and test data, and lets the buttons call back into them. Grids place the cells that
 * appear in the containers, so the cell templates set no position. Tab indices tie the parts
 * together: button i opens tab i, and the object it activates is stored under the same index.
 */
#include <fmt/format.h>

#include "core/collections/extension_list.h"
#include "core/utilities/quib_icon_manager.h"
#include "engine/ui/rect_transform.h"
#include "packages/inventory/quib_chest.h"
#include "packages/inventory/quib_item_ui.h"
#include "packages/inventory/quib_test_inventory.h"
#include "showcase/grid.h"
#include "showcase/kit.h"
#include "showcase/pages.h"

namespace showcase {
namespace {

using namespace kit::colors;
using pkg::Rare;
using pkg::TypeStateWeapons;
using pkg::TypeWeapons;

// Flat colours serve as the icons of weapons and chests and as the tab backgrounds, so none of
// these needs an image file.
eng::ui::Sprite Solid(eng::Color color) { return {core::QuibIconManager::GetIcon(color, 4, 4)}; }

std::shared_ptr<pkg::QuibItemWeapon> Weapon(TypeWeapons type, Rare rare, eng::Color color, float damage,
                                            float accuracy) {
  auto weapon = std::make_shared<pkg::QuibItemWeapon>();
  weapon->typeWeapons = type;
  weapon->rare = rare;
  weapon->icons = Solid(color);
  auto stat = [](TypeStateWeapons kind, float value) {
    pkg::QuibWeaponsState state;
    state.typeStateWeapons = kind;
    state.valueState = value;
    return state;
  };
  weapon->weaponsStates.push_back(stat(TypeStateWeapons::Damage, damage));
  // A weapon without an accuracy stat has no combat power.
  if (accuracy > 0) weapon->weaponsStates.push_back(stat(TypeStateWeapons::Accuracy, accuracy));
  return weapon;
}

// The last weapon passes an accuracy of 0, which leaves the stat out instead of storing a zero, so
// the set also covers a weapon without combat power.
std::vector<std::shared_ptr<pkg::QuibItem>> TestWeapons() {
  return {Weapon(TypeWeapons::Pistol, Rare::Common, kSand, 30, 70),
          Weapon(TypeWeapons::Shotgun, Rare::Rare, kRival, 75, 50),
          Weapon(TypeWeapons::Rifle, Rare::Epic, kGrass, 90, 80),
          Weapon(TypeWeapons::SniperRifle, Rare::Legendary, kGold, 140, 95),
          Weapon(TypeWeapons::SemiAutomaticWeapons, Rare::Rare, kPlayer, 60, 0)};
}

// Three kinds with opening times of 10, 20 and 30 seconds, told apart by the colour of their
// icons.
std::vector<std::shared_ptr<pkg::QuibChest>> TestChests() {
  std::vector<std::shared_ptr<pkg::QuibChest>> chests;
  for (auto [color, seconds] :
       {std::pair{eng::Rgb(0xc98b4b), 10.0f}, std::pair{eng::Rgb(0xb8c4d6), 20.0f}, std::pair{kGold, 30.0f}}) {
    auto chest = std::make_shared<pkg::QuibChest>();
    chest->icons = Solid(color);
    chest->timeSecondOpening = seconds;
    chests.push_back(chest);
  }
  return chests;
}

/// A weapon's cell: rarity background and badge, icon, stars and combat power.
std::shared_ptr<eng::Template> WeaponCell() {
  // The root is given no size: the page's Grid makes each cell 74 x 86, and the fixed offsets and
  // sizes of the parts below are meant for that. The texts start empty, and the component receives
  // references to the parts it has to fill.
  return std::make_shared<eng::Template>("WeaponCell", [](eng::SceneObject& root) {
    root.AddComponent<eng::ui::RectTransform>();
    auto& cell = root.AddComponent<pkg::QuibUiItemWeapons>();
    auto& back = root.AddComponent<eng::ui::Image>();
    back.cornerRadius = 16;
    back.shadow = {eng::WithAlpha(kInk, 0.25f), {0, -5}, 0};
    cell.rareImageBack = back;
    auto& icon = kit::Panel(root.transform(), "Icon", {0.5f, 0.5f}, {0, -2}, {42, 42}, kWhite, 12);
    cell.icons = icon;
    kit::Glyph(icon.transform(), "Sword", {0.5f, 0.5f}, {0, 0}, 32, kit::glyphs::kSword, kWhite).outlineWidth = 2;
    auto& badge = kit::Panel(root.transform(), "Badge", {0, 1}, {4, -4}, {40, 20}, kInk, 10);
    cell.rareImageLevel = badge;
    cell.levelValue = kit::Text(badge.transform(), "Level", {0.5f, 0.5f}, {0, 0}, {38, 18}, "", 13);
    for (int i = 0; i < 4; ++i) {
      // The stars run leftwards from the top right corner at x = -3, -10, -17 and -24. The step of
      // 7 is less than their size of 13, so they overlap, and the first one in cell.stars is the
      // rightmost.
      auto& star = kit::Glyph(root.transform(), fmt::format("Star{}", i), {1, 1},
                              {-3 - 7.0f * static_cast<float>(i), -5}, 13, kit::glyphs::kStar, kGold);
      cell.stars.emplace_back(star.object());
    }
    cell.cpValue = kit::Text(root.transform(), "Cp", {0.5f, 0}, {0, 3}, {70, 22}, "", 18, kWhite, 2.5f);
    auto* held = &cell;
    root.AddComponent<eng::ui::Button>().clicked.Subscribe(root, [held] { held->Click(); });
  });
}

/// The frame that follows the selected cell.
std::shared_ptr<eng::Template> SelectionFrame() {
  return std::make_shared<eng::Template>("Selection", [](eng::SceneObject& root) {
    // The size repeats the weapon grid's cell of 74 x 86, and the two have to be changed together.
    root.AddComponent<eng::ui::RectTransform>().Place({0, 1}, {0, 0}, {74, 86});
    auto& frame = root.AddComponent<eng::ui::Image>();
    frame.color = eng::WithAlpha(kGold, 0.18f);
    frame.cornerRadius = 16;
    frame.outlineWidth = 4;
    frame.outlineColor = kGold;
    // The frame lies over the selected cell, so it must let presses through to the cell's button.
    frame.raycastTarget = false;
  });
}

// Built like the weapon cell: the size comes from the page's Grid, here 140 x 150, and the timer's
// text stays empty until the component fills it.
std::shared_ptr<eng::Template> ChestView() {
  return std::make_shared<eng::Template>("ChestView", [](eng::SceneObject& root) {
    root.AddComponent<eng::ui::RectTransform>();
    auto& body = root.AddComponent<eng::ui::Image>();
    body.color = kSand;
    body.cornerRadius = 24;
    body.shadow = {eng::WithAlpha(kInk, 0.25f), {0, -6}, 0};
    auto& view = root.AddComponent<pkg::QuibChestUI>();
    auto& icon = kit::Panel(root.transform(), "Icon", {0.5f, 1}, {0, -14}, {92, 92}, kWhite, 20);
    view.icons = icon;
    kit::Glyph(icon.transform(), "Chest", {0.5f, 0.5f}, {0, 0}, 70, kit::glyphs::kChest, kWhite).outlineWidth = 3;
    view.timer = kit::Text(root.transform(), "Timer", {0.5f, 0}, {0, 14}, {128, 40}, "", 26, kInk);
    auto* held = &view;
    root.AddComponent<eng::ui::Button>().clicked.Subscribe(root, [held] { held->Click(); });
  });
}

/// A row of tab buttons: the open one gold, the others mist; each opens its tab.
core::QuibTabBar TabRow(eng::Transform& parent, const std::vector<std::string>& words, eng::Vec2 middle, float width,
                        const std::function<void(int)>& open) {
  core::QuibTabBar bar;
  bar.enabledTab = Solid(kGold);
  bar.disableTab = Solid(kMist);
  // Buttons stand 12 apart and are centred on middle.x. For three tabs of width 64 around 110,
  // step is 76 and left is 110 - 76 * 2 / 2 = 34, which gives 34, 110 and 186.
  const float step = width + 12;
  const float left = middle.x - step * static_cast<float>(words.size() - 1) / 2;
  for (std::size_t i = 0; i < words.size(); ++i) {
    auto& button =
        kit::Element(words[i], parent, {0.5f, 1}, {left + step * static_cast<float>(i), middle.y}, {width, 52});
    auto& image = button.AddComponent<eng::ui::Image>();
    image.cornerRadius = 20;
    image.shadow = {eng::WithAlpha(kInk, 0.3f), {0, -5}, 0};
    kit::Text(button.transform(), "Word", {0.5f, 0.5f}, {0, 0}, {width - 12, 40}, words[i], 24, kInk);
    // The handler outlives this call, so it holds a copy of open and not the reference passed in.
    button.AddComponent<eng::ui::Button>().clicked.Subscribe(button, [open, i] { open(static_cast<int>(i)); });
    // The activation object is left empty here; the caller sets it once the bar is stored, under
    // the same index.
    bar.tabs.push_back({image, {}});
  }
  return bar;
}

/// A key cap with what its key does; a press on it does the same.
void KeyCap(eng::Transform& parent, float x, const char* key, const char* does, std::function<void()> press) {
  // This only draws the key and handles a press on the cap. The keyboard is not read here, so the
  // action passed in has to match what the key does.
  auto& cap = kit::Element(key, parent, {0.5f, 0}, {x, 150}, {230, 64});
  auto& pill = cap.AddComponent<eng::ui::Image>();
  pill.color = eng::WithAlpha(kInk, 0.85f);
  pill.cornerRadius = 22;
  kit::Panel(cap.transform(), "Key", {0, 0.5f}, {8, 2}, {50, 50}, kWhite, 12).shadow = {eng::Rgb(0xc3cbe0), {0, -5}, 0};
  kit::Text(cap.transform(), "Letter", {0, 0.5f}, {8, 2}, {50, 50}, key, 30, kInk);
  kit::Text(cap.transform(), "Does", {0, 0.5f}, {68, 0}, {154, 40}, does, 22).align = eng::ui::HAlign::Left;
  cap.AddComponent<eng::ui::Button>().clicked.Subscribe(cap, std::move(press));
}

}  // namespace

std::shared_ptr<core::QuibUiWindow> InventoryPage() {
  return PageWindow("InventoryPage", "INVENTORY", [](eng::SceneObject& root) {
    // Both drivers are added before anything else, so that the tab and key handlers below can
    // refer to them; their fields are filled in as the parts are made.
    auto& weapons = root.AddComponent<pkg::QuibTestInventory>();
    auto& chests = root.AddComponent<pkg::QuibTestOpeningChest>();
    eng::Ref<pkg::QuibTestInventory> driver(&weapons);

    auto& weaponsPanel = kit::Panel(root.transform(), "Weapons", {0.5f, 1}, {0, -176}, {500, 560}, kWhite, 30, true);
    auto& cells = kit::Element("Cells", weaponsPanel.transform(), {0.5f, 1}, {0, -84}, {469, 460});
    auto& grid = cells.AddComponent<Grid>();
    // Six cells of 74 with five gaps of 5 give the container's width of 469. Five rows take 5 * 86
    // + 4 * 6 = 454 of its height of 460, so 30 weapons fit.
    grid.columns = 6;
    grid.cell = {74, 86};
    grid.spacing = {5, 6};
    // Has the same anchor, offset and size as the cells' container, so that a cell's local
    // position means the same place in both. It is a separate element because the Grid would lay
    // the selection frame out as one more cell.
    auto& overlay = kit::Element("Tools", weaponsPanel.transform(), {0.5f, 1}, {0, -84}, {469, 460});
    weapons.content = cells;
    weapons.prefab = WeaponCell();
    weapons.testItems = TestWeapons();
    weapons.panelTools = SelectionFrame();
    weapons.toolsContent = overlay;
    weapons.inventoryLoadoutTabs = TabRow(weaponsPanel.transform(), {"1", "2", "3"}, {110, -18}, 64,
                                          [driver](int id) { driver->OpenLoadoutTabs(id); });
    // The three headings share one spot, so they are legible only while the tab bar keeps just the
    // open tab's heading active.
    for (int i = 0; i < 3; ++i) {
      auto& loadout = kit::Text(weaponsPanel.transform(), fmt::format("Loadout{}", i), {0, 1}, {22, -26}, {180, 36},
                                fmt::format("LOADOUT {}", i + 1), 24, kInk);
      loadout.align = eng::ui::HAlign::Left;
      weapons.inventoryLoadoutTabs.tabs[static_cast<std::size_t>(i)].activationObject = loadout.object();
    }

    // Covers exactly the area of the weapons panel; the tabs set up below decide which of the two
    // is seen.
    auto& chestsPanel = kit::Panel(root.transform(), "Chests", {0.5f, 1}, {0, -176}, {500, 560}, kWhite, 30, true);
    kit::Text(chestsPanel.transform(), "Heading", {0.5f, 1}, {0, -18}, {460, 40}, "Open a chest when its time is up",
              24, kInk);
    auto& list = kit::Element("List", chestsPanel.transform(), {0.5f, 1}, {0, -74}, {452, 470});
    auto& rows = list.AddComponent<Grid>();
    // Three cells of 140 with two gaps of 16 give the list's width of 452.
    rows.columns = 3;
    rows.cell = {140, 150};
    rows.spacing = {16, 14};
    chests.content = list;
    chests.prefab = ChestView();
    chests.chests = TestChests();

    weapons.inventoryTabs = TabRow(root.transform(), {"WEAPONS", "CHESTS"}, {0, -128}, 180,
                                   [driver](int id) { driver->OpenTabTypeInv(id); });
    // These indices follow the order of the words given to TabRow and are the ids that reach
    // OpenTabTypeInv, so reordering the words means reordering these lines.
    weapons.inventoryTabs.tabs[0].activationObject = weaponsPanel.object();
    weapons.inventoryTabs.tabs[1].activationObject = chestsPanel.object();

    eng::Ref<pkg::QuibTestOpeningChest> opener(&chests);
    KeyCap(root.transform(), -122, "S", "add a weapon", [driver] {
      // The random pick is dereferenced at once, so an empty list is ruled out first; the
      // inventory is tested as well, since the driver may not have one yet.
      if (auto* inventory = driver->inventoryWeapons(); inventory && !driver->testItems.empty())
        inventory->AddItems(*core::ExtensionList::GetRandomItem(driver->testItems));
    });
    KeyCap(root.transform(), 122, "A", "add a chest", [opener] {
      // This list is the driver's collection of chests, not the interface element of the same name
      // above.
      if (auto* list = opener->chestTest(); list && !opener->chests.empty())
        list->AddElement(*core::ExtensionList::GetRandomItem(opener->chests));
    });
  });
}

}  // namespace showcase
