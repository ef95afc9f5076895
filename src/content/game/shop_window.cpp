/*
 * Builds the ability shop, the button in the game window that opens it, and the links between
 * abilities and player stats. A click on a card goes to its `TNAbilityIcons` entry, whose
 * `handleOnClick` then hides the shop; an ability's start and end events change the stats
 * separately from the window. `BuildShop` needs the game window with its "Column" child, and
 * `_grid`, to be set in `gameUi` beforehand. The handlers hold references into `data`, so it must
 * outlive them.
 */
#include "content/game/arena_data.h"
#include "content/game/canvas_windows.h"
#include "content/models/icons/icon_textures.h"
#include "engine/async/waits.h"
#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/board/player.h"
#include "game/ui/tn_ability_icons.h"
#include "game/ui/tn_ability_panel.h"
#include "game/ui/tn_game_ui.h"

namespace content::windows {

using ui::Vec2;

namespace {

/// The shop button answers only while the match gold covers this visit's price.
class ShopButtonLight : public eng::Component {
 public:
  game::Player* gold = nullptr;
  game::TNGameManager* gameManager = nullptr;
  eng::Ref<eng::ui::Button> button;
  eng::Ref<eng::ui::CanvasGroup> look;

  // The price rises by 200 with each shop level: 100 at level 0, 300 at level 1, 500 at level 2.
  // Having exactly the price is enough, so at level 1 the button answers with 300 gold and is
  // dimmed with 299. All four fields are used unchecked and must be set before the first frame.
  void OnFrame() override {
    const int price = 100 + 200 * gameManager->LevelShop();
    const bool affordable = gold->Resources() >= price;
    button->interactable = affordable;
    look->alpha = affordable ? 1.0f : 0.5f;
  }
};

/// Grows its object from nothing to full size with a little overshoot: an entry appearing.
class PopIn : public eng::Component {
 public:
  static constexpr float kSeconds = 0.3f;

  void Pop() { StartRoutine(Growing()); }

 private:
  eng::Routine Growing() {
    for (float t = 0; t < kSeconds; t += eng::engine().time().delta()) {
      // An ease that passes 1 by a tenth and settles back.
      const float x = t / kSeconds - 1;
      const float back = 1.7f;
      transform().SetLocalScale(eng::Vec3(1 + (back + 1) * x * x * x + back * x * x));
      co_await eng::NextFrame();
    }
    // The loop ends on the first frame past `kSeconds` without drawing `x` at 0, so the exact full
    // size is set here.
    transform().SetLocalScale(eng::Vec3(1));
  }
};

// What sets one card apart from the others. `name` serves both as the scene object's name and as
// the text on the card, and `color` also gives the darker shadow under it.
struct CardLook {
  const char* name;
  const char* effect;
  eng::Color color;
  Icon icon;
};

/// One ability's card: its colour, picture, name, effect and price. It pops in when the shop
/// reveals it.
game::TNAbilityIcons& ShopCard(ArenaData& data, game::TNGameUI& gameUi, eng::Transform& parent, float x,
                               const CardLook& look, game::TNAbility& ability) {
  auto& card = ui::Element(look.name, parent, {0.5f, 0.5f}, {x, -36}, {124, 172});
  auto& entry = card.AddComponent<game::TNAbilityIcons>();
  // The visible parts hang under a body of the card's own size. The pop scales only this body,
  // while the outer card, which carries the entry and the click, keeps its size.
  auto& body = ui::Element("Body", card.transform(), {0.5f, 0.5f}, {0, 0}, {124, 172});
  auto& background = body.AddComponent<eng::ui::Image>();
  background.color = look.color;
  background.cornerRadius = 18;
  background.shadow = {look.color * eng::Color(0.7f, 0.7f, 0.7f, 1), {0, -6}, 0};
  auto& disc =
      ui::Panel(body.transform(), "Disc", {0.5f, 1}, {0, -12}, {66, 66}, eng::WithAlpha(palette::kWhite, 0.3f), 33);
  entry.iconImage = ui::Picture(disc.transform(), "Icon", {0.5f, 0.5f}, {0, 0}, {44, 44}, IconTexture(look.icon));
  entry._textNameAbility = ui::Text(body.transform(), "Name", {0.5f, 0.5f}, {0, -8}, {116, 26}, look.name, 19);
  entry._textValueAbility = ui::Text(body.transform(), "Effect", {0.5f, 0.5f}, {0, -30}, {116, 20}, look.effect, 15);
  auto& price =
      ui::Panel(body.transform(), "Price", {0.5f, 0}, {0, 10}, {96, 34}, eng::WithAlpha(palette::kInk, 0.8f), 17);
  entry._iconGold = ui::Picture(price.transform(), "Coin", {0, 0.5f}, {7, 0}, {24, 24}, IconTexture(Icon::Coin));
  entry._textCostAbility = ui::Text(price.transform(), "Cost", {0, 0.5f}, {36, 0}, {54, 28}, "100", 20);
  entry._textCostAbility->align = eng::ui::HAlign::Left;
  // The bought marker: a green tick on the card's corner while the ability runs.
  auto& bought = ui::Panel(body.transform(), "Bought", {1, 1}, {8, 8}, {36, 36}, kGreen, 18);
  bought.outlineWidth = 3;
  bought.outlineColor = palette::kWhite;
  ui::Picture(bought.transform(), "Tick", {0.5f, 0.5f}, {0, 0}, {22, 22}, IconTexture(Icon::Check));

  entry.gameManager = &data.gameManager;
  entry.currentPlayer = &data.playerData;
  entry.currentAbility = &ability;
  entry.prefabTimer = data.countdownTemplate;
  entry._tnGridLayout = gameUi._grid;
  entry.bgImage = background;
  entry._lockSplite = {IconTexture(Icon::Lock)};
  entry._enabledColor = palette::kWhite;
  entry._disableColor = eng::WithAlpha(palette::kWhite, 0.55f);
  entry._defaultColorTextCost = palette::kWhite;
  entry._defaultColorTextValueAbility = eng::WithAlpha(palette::kWhite, 0.85f);
  entry._iconsIsBuy = bought.object();
  // Despite the similar names, `_bgImage` takes the whole body object, while `bgImage` above takes
  // only its background image.
  entry._bgImage = body;
  // This writes to the shared ability itself and not to the card, so other users of the ability
  // see the same picture.
  ability.icons = {IconTexture(look.icon)};

  auto& pop = body.AddComponent<PopIn>();
  entry.handleShowIcon.Subscribe(card, [&pop] { pop.Pop(); });
  // The card only passes the click on; whether it leads to a purchase is left to the entry, which
  // reports back through `handleOnClick`.
  card.AddComponent<eng::ui::Button>().clicked.Subscribe(card, [&entry] { entry.Click(); });
  // A purchase closes the shop.
  entry.handleOnClick.Subscribe(card, [&data] { data.ui.HideShop(); });
  return entry;
}

// Each start handler has an end handler that takes its effect back, so the two must be changed
// together. Call this once per `data`: a second call would subscribe a second set of handlers.
void BindAbilities(ArenaData& data) {
  auto& player = data.playerStats;
  auto& rival = data.rivalStats;
  data.fastReload.timeJob = 15;
  data.fastReload.handleStartAbility.Subscribe([&player] { player.AddSpeedReload(0.4f); });
  data.fastReload.handleEndAbility.Subscribe([&player] { player.TakeSpeedReload(); });
  data.splitBall.timeJob = 10;
  data.splitBall.handleStartAbility.Subscribe([&player] { player.AddBallSplit(1); });
  data.splitBall.handleEndAbility.Subscribe([&player] { player.TakeBallSplit(); });
  data.slowRival.timeJob = 12;
  // The sign is the reverse of the card's text: a positive amount shortens the reload, so the
  // rival's -1.5 is shown as "+1.5 s" and the player's 0.4 as "-0.4 s". The texts are plain
  // literals in `BuildShop` and have to be kept in step by hand.
  data.slowRival.handleStartAbility.Subscribe([&rival] { rival.AddSpeedReload(-1.5f); });
  data.slowRival.handleEndAbility.Subscribe([&rival] { rival.TakeSpeedReload(); });
}

}  // namespace

void BuildShop(ArenaData& data, game::TNGameUI& gameUi, eng::Transform& canvas) {
  auto& window = Window(canvas, "WindowShop");
  // The shade covers far more than the panel and takes the taps that miss it, so they do not reach
  // the game underneath.
  ui::Panel(window.transform(), "Shade", {0.5f, 0.5f}, {0, 0}, {4000, 4000}, eng::WithAlpha(palette::kInk, 0.45f), 0)
      .raycastTarget = true;
  auto& panel = ui::Panel(window.transform(), "Panel", {0.5f, 0.5f}, {0, 40}, {420, 310}, kCard, 28, true);
  ui::Text(panel.transform(), "Title", {0.5f, 1}, {0, -16}, {300, 40}, "ABILITIES", 32, palette::kInk);
  gameUi._textTimerShop =
      ui::Text(panel.transform(), "Clock", {0.5f, 1}, {0, -54}, {200, 28}, "00:10", 22, palette::kRival);
  gameUi._windowShop = window;

  BindAbilities(data);
  auto& cards = ui::Element("Cards", panel.transform(), {0.5f, 0.5f}, {0, 0}, {420, 310});
  auto& list = cards.AddComponent<game::TNAbilityPanel>();
  // Cards 124 wide stand 136 apart, which leaves gaps of 12; the outer edges at 198 stay within
  // the panel's half width of 210.
  list._icons.push_back(ShopCard(data, gameUi, cards.transform(), -136,
                                 {"Fast reload", "-0.4 s", eng::Rgb(0x8e9bb5), Icon::Bolt}, data.fastReload));
  list._icons.push_back(ShopCard(data, gameUi, cards.transform(), 0,
                                 {"Split ball", "+2 balls", palette::kPlayer, Icon::SplitBall}, data.splitBall));
  list._icons.push_back(ShopCard(data, gameUi, cards.transform(), 136,
                                 {"Slow rival", "+1.5 s", eng::Rgb(0xa259f0), Icon::Hourglass}, data.slowRival));
  gameUi._abilityPanel = list;

  auto& close = ui::CloseButton(panel.transform(), {1, 1}, {14, 14}, 56);
  close.clicked.Subscribe([&data] { data.ui.HideShop(); });

  // This button belongs to the game window's column, not to the shop, so it is there while the
  // shop is hidden.
  auto& open = ui::ChunkyButton(*gameUi._windowGame->transform().Find("Column"), "Shop", {1, 0}, {-16, 24}, {150, 60},
                                "SHOP", palette::kGold, 30);
  open.clicked.Subscribe([&data] { data.ui.ShowShop(); });
  auto& light = open.object().AddComponent<ShopButtonLight>();
  light.gold = &data.playerData;
  light.gameManager = &data.gameManager;
  light.button = open;
  // The group fades the button together with its label, which the button's own colour would not
  // do.
  light.look = open.object().AddComponent<eng::ui::CanvasGroup>();
}

}  // namespace content::windows
