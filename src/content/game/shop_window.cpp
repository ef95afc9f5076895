#include "content/game/arena_data.h"
#include "content/game/canvas_windows.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/tn_ability_shop.h"
#include "game/ui/tn_game_ui.h"

namespace content::windows {

using ui::Vec2;

namespace {

/// One ability's card in the shop: its colour, name, effect and price.
game::TNAbilityShop::Entry ShopCard(eng::Transform& parent, float x, eng::Color color, const char* name,
                                    const char* effect, game::TNAbility ability) {
  auto& card = ui::Element(name, parent, {0.5f, 0.5f}, {x, -40}, {124, 170});
  auto& body = card.AddComponent<eng::ui::Image>();
  body.color = color;
  body.cornerRadius = 18;
  body.shadow = {color * eng::Color(0.72f, 0.72f, 0.72f, 1), {0, -6}, 0};
  ui::Panel(card.transform(), "Icon", {0.5f, 1}, {0, -14}, {58, 58}, eng::WithAlpha(palette::kWhite, 0.35f), 29);
  ui::Text(card.transform(), "Name", {0.5f, 0.5f}, {0, -6}, {116, 26}, name, 19);
  ui::Text(card.transform(), "Effect", {0.5f, 0.5f}, {0, -28}, {116, 20}, effect, 14,
           eng::WithAlpha(palette::kWhite, 0.85f));
  game::TNAbilityShop::Entry entry;
  entry.ability = std::move(ability);
  entry._textCostAbility = ui::GoldPill(card.transform(), "Price", {0.5f, 0}, {0, 12});
  entry._textCostAbility->transform().parent()->object().GetComponent<eng::ui::RectTransform>()->sizeDelta = {100, 36};
  auto& lock =
      ui::Panel(card.transform(), "Bought", {0.5f, 0.5f}, {0, 0}, {124, 170}, eng::WithAlpha(palette::kInk, 0.55f), 18);
  entry._textTimer = ui::Text(lock.transform(), "Timer", {0.5f, 0.5f}, {0, 0}, {110, 40}, "", 30, palette::kWhite, 3);
  lock.object().SetActive(false);
  entry._iconsIsBuy = lock.object();
  card.AddComponent<eng::ui::Button>();
  return entry;
}

}  // namespace

void BuildShop(ArenaData& data, game::TNGameUI& gameUi, eng::Transform& canvas) {
  auto& window = eng::ui::CreateElement("WindowShop", &canvas);
  window.GetComponent<eng::ui::RectTransform>()->Stretch();
  ui::Panel(window.transform(), "Shade", {0.5f, 0.5f}, {0, 0}, {1400, 2200}, eng::WithAlpha(palette::kInk, 0.45f), 0)
      .raycastTarget = true;
  auto& panel = ui::Panel(window.transform(), "Panel", {0.5f, 0.5f}, {0, 40}, {420, 300}, kCard, 28, true);
  ui::Text(panel.transform(), "Title", {0.5f, 1}, {0, -18}, {300, 40}, "ABILITIES", 32, palette::kInk);
  auto& shop = canvas.object().AddComponent<game::TNAbilityShop>();
  shop._textTimerShop =
      ui::Text(panel.transform(), "Clock", {0.5f, 1}, {0, -56}, {200, 28}, "00:10", 22, palette::kRival);
  // The shop ends its abilities when it is destroyed, and the stats may be gone by then, when
  // the scene unloads: the end actions reach them through checked handles.
  eng::Ref<game::TNWeaponSettings> player = data.playerStats;
  eng::Ref<game::TNWeaponSettings> rival = data.rivalStats;
  shop.entries.push_back(ShopCard(panel.transform(), -136, eng::Rgb(0x9aa6bd), "Fast reload", "-0.4 s",
                                  {15, [player] { player->AddSpeedReload(0.4f); },
                                   [player] {
                                     if (player) player->TakeSpeedReload();
                                   }}));
  shop.entries.push_back(ShopCard(panel.transform(), 0, palette::kPlayer, "Split ball", "+2 balls",
                                  {10, [player] { player->AddBallSplit(1); },
                                   [player] {
                                     if (player) player->TakeBallSplit();
                                   }}));
  shop.entries.push_back(ShopCard(panel.transform(), 136, eng::Rgb(0xa259f0), "Slow rival", "+1.5 s",
                                  {12, [rival] { rival->AddSpeedReload(-1.5f); },
                                   [rival] {
                                     if (rival) rival->TakeSpeedReload();
                                   }}));
  auto cards = panel.transform().children();
  std::size_t index = 0;
  for (auto* child : cards) {
    if (auto* button = child->object().GetComponent<eng::ui::Button>()) {
      button->clicked.Subscribe([&shop, index] {
        shop.Click(index);
        shop.HideShop();
      });
      ++index;
    }
  }
  auto& close = ui::ChunkyButton(panel.transform(), "Close", {1, 1}, {14, 14}, {52, 52}, "X", palette::kRival, 26);
  close.clicked.Subscribe([&shop] { shop.HideShop(); });
  shop.gameManager = &data.gameManager;
  shop.currentPlayer = &data.playerData;
  shop._windowShop = window;
  window.SetActive(false);

  auto& open = ui::ChunkyButton(gameUi._windowGame->transform(), "Shop", {1, 0}, {-16, 24}, {150, 60}, "SHOP",
                                palette::kGold, 30);
  open.clicked.Subscribe([&shop] { shop.ShowShop(); });
  shop._buttonShop = open;
  shop._buttonShopLook = open.object().AddComponent<eng::ui::CanvasGroup>();
}

}  // namespace content::windows
