#include "content/game/arena_data.h"
#include "content/game/arena_templates.h"
#include "content/game/ui_kit.h"
#include "content/models/flags/flag_textures.h"
#include "content/sounds/game_sounds.h"
#include "content/ux/default_ux.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/text_field.h"
#include "game/aim/joystick_virtual.h"
#include "game/ui/move_tap.h"
#include "game/ui/tn_ability_shop.h"
#include "game/ui/tn_game_ui.h"
#include "game/ui/tn_rank_bar.h"

namespace content {
namespace {

using ui::Vec2;
namespace palette = content::palette;

const eng::Color kCard = palette::kWhite;
const eng::Color kTrack = eng::Rgb(0xe3e8f4);
const eng::Color kGreen = eng::Rgb(0x4cc53a);
const eng::Color kDarkCard = eng::WithAlpha(palette::kInk, 0.85f);

eng::SceneObject& Window(eng::Transform& canvas, const char* name) {
  auto& window = eng::ui::CreateElement(name, &canvas);
  window.GetComponent<eng::ui::RectTransform>()->Stretch();
  window.SetActive(false);
  return window;
}

/// A shield badge for a rank, with its name and threshold below it.
void RankBadge(eng::Transform& parent, Vec2 position, eng::Color color, eng::Ref<eng::ui::Label>& name,
               eng::Ref<eng::ui::Label>& experience) {
  auto& shield = ui::Panel(parent, "Badge", {0.5f, 0.5f}, position + Vec2(0, 18), {58, 64}, color, 18, true);
  shield.outlineWidth = 4;
  shield.outlineColor = eng::WithAlpha(palette::kInk, 0.35f);
  ui::Panel(shield.transform(), "Emblem", {0.5f, 0.5f}, {0, 0}, {26, 26}, eng::WithAlpha(palette::kWhite, 0.9f), 13);
  name = ui::Text(parent, "Rank", {0.5f, 0.5f}, position + Vec2(0, -32), {110, 28}, "", 22, palette::kInk);
  experience = ui::Text(parent, "Experience", {0.5f, 0.5f}, position + Vec2(0, -54), {110, 22}, "", 17,
                        eng::WithAlpha(palette::kInk, 0.6f));
}

/// The rank row: the current rank, the bar toward the next, and the next rank.
void RankRow(ArenaData& data, eng::Transform& parent, float y) {
  auto& row = ui::Element("RankBar", parent, {0.5f, 0.5f}, {0, y}, {300, 120});
  auto& bar = row.AddComponent<game::TNRankBar>();
  bar.levelsBoard = &data.ladder;
  RankBadge(row.transform(), {-120, 0}, eng::Rgb(0xc47a3a), bar._textCurrent, bar._textCurrentExperience);
  RankBadge(row.transform(), {120, 0}, eng::Rgb(0x9aa6bd), bar._textNext, bar._textNextExperience);
  bar._progress = ui::Bar(row.transform(), "Progress", {0.5f, 0.5f}, {0, 18}, {160, 18}, kTrack, palette::kGold);
}

void BuildLobby(ArenaData& data, game::TNGameUI& gameUi, eng::Transform& canvas) {
  auto& lobby = Window(canvas, "WindowLobby");
  gameUi._windowLobby = lobby;
  auto& root = lobby.transform();
  gameUi._textCountMoney.push_back(ui::GoldPill(root, "Money", {0, 1}, {20, -20}));
  AddSettingsGear(root);
  ui::Panel(root, "BlueBubble", {0.5f, 1}, {-110, -190}, {170, 170}, palette::kPlayer, 85);
  ui::Panel(root, "CoralBubble", {0.5f, 1}, {110, -320}, {150, 150}, palette::kRival, 75);
  ui::Text(root, "Quib", {0.5f, 1}, {0, -200}, {420, 110}, "QUIB", 100, palette::kWhite, 8);
  ui::Text(root, "Arena", {0.5f, 1}, {0, -300}, {440, 110}, "ARENA", 96, palette::kGold, 8);

  auto& card = ui::Panel(root, "NickCard", {0.5f, 0.5f}, {0, -75}, {420, 230}, kCard, 28, true);
  auto& field = ui::Panel(card.transform(), "NickField", {0.5f, 1}, {0, -24}, {370, 64}, kTrack, 16);
  field.raycastTarget = true;
  auto& flag = ui::Panel(field.transform(), "Flag", {0, 0.5f}, {18, 0}, {42, 28}, palette::kWhite, 5);
  flag.sprite = {FlagTexture(0)};
  auto& nick = ui::Text(field.transform(), "Nick", {0, 0.5f}, {76, 0}, {270, 44}, "Player", 28, palette::kInk);
  nick.align = eng::ui::HAlign::Left;
  auto& input = field.object().AddComponent<eng::ui::TextField>();
  input.textLabel = nick;
  input.characterLimit = 14;
  gameUi._inputField = input;
  RankRow(data, card.transform(), -50);

  auto& play = ui::ChunkyButton(root, "Play", {0.5f, 0}, {0, 140}, {280, 96}, "PLAY", kGreen, 56);
  play.clicked.Subscribe([&data] { data.gameManager.StartGame(); });
}

/// A player's card at the top of the match: flag, name and experience on a dark panel.
void PlayerCard(eng::Transform& parent, bool rival, std::vector<eng::Ref<eng::ui::Image>>& flags,
                std::vector<eng::Ref<eng::ui::Label>>& names, eng::Ref<eng::ui::Label>& experience) {
  const Vec2 anchor = rival ? Vec2(1, 1) : Vec2(0, 1);
  auto& card = ui::Panel(parent, rival ? "RivalCard" : "PlayerCard", anchor, {rival ? -12.0f : 12.0f, -12}, {170, 56},
                         kDarkCard, 14);
  auto& flag = ui::Panel(card.transform(), "Flag", {rival ? 1.0f : 0.0f, 0.5f}, {rival ? -10.0f : 10.0f, 0}, {36, 24},
                         palette::kWhite, 4);
  const float textX = rival ? -54.0f : 54.0f;
  const Vec2 textAnchor(rival ? 1.0f : 0.0f, 0.5f);
  auto& name = ui::Text(card.transform(), "Name", textAnchor, {textX, 9}, {104, 28}, "", 20, palette::kWhite);
  experience = ui::Text(card.transform(), "Experience", textAnchor, {textX, -14}, {104, 20}, "", 14,
                        rival ? eng::Rgb(0xffb3c0) : eng::Rgb(0xa9cdff));
  name.align = experience->align = rival ? eng::ui::HAlign::Right : eng::ui::HAlign::Left;
  flags.push_back(flag);
  names.push_back(name);
}

void BuildHud(ArenaData& data, game::TNGameUI& gameUi, eng::Transform& canvas) {
  auto& window = Window(canvas, "WindowGame");
  gameUi._windowGame = window;
  auto& root = window.transform();
  PlayerCard(root, false, gameUi._imagesIconsFlagPlayer, gameUi._textNickNamePlayer, gameUi._textExperiencePlayer);
  PlayerCard(root, true, gameUi._imagesIconsFlagBot, gameUi._textNickNameBot, gameUi._textExperienceBot);
  gameUi._textTimeLevel = ui::Text(root, "Clock", {0.5f, 1}, {0, -10}, {150, 44}, "02:00", 38, palette::kWhite, 4);
  gameUi._textCurrentLevel = ui::Text(root, "Level", {0.5f, 1}, {0, -52}, {120, 22}, "1 lvl", 18, palette::kWhite, 3);

  // The tug-of-war bar: the rival's half fills from the right, the player's from the left.
  auto& bar = ui::Panel(root, "Tug", {0.5f, 1}, {0, -82}, {500, 32}, palette::kInk, 16);
  auto& ai = ui::Panel(bar.transform(), "Rival", {0.5f, 0.5f}, {0, 0}, {492, 24}, palette::kRival, 12);
  ai.fillMethod = eng::ui::FillMethod::Horizontal;
  ai.fillOrigin = eng::ui::FillOrigin::End;
  ai.SetFillAmount(0.5f);
  auto& player = ui::Panel(bar.transform(), "Player", {0.5f, 0.5f}, {0, 0}, {492, 24}, palette::kPlayer, 12);
  player.fillMethod = eng::ui::FillMethod::Horizontal;
  player.SetFillAmount(0.5f);
  gameUi._progressAI = ai;
  gameUi._progressPlayer = player;
  gameUi._textCountCellPlayer = ui::Text(bar.transform(), "PlayerCount", {0, 0.5f}, {14, 0}, {110, 24}, "", 17);
  gameUi._textCountCellPlayer->align = eng::ui::HAlign::Left;
  gameUi._textCountCellAI = ui::Text(bar.transform(), "RivalCount", {1, 0.5f}, {-14, 0}, {110, 24}, "", 17);
  gameUi._textCountCellAI->align = eng::ui::HAlign::Right;

  gameUi._textInfoWin = ui::Text(root, "Info", {0.5f, 1}, {0, -130}, {480, 36}, "", 28, palette::kGold, 4);
  gameUi._textCurrentGold = ui::GoldPill(root, "Gold", {0, 0}, {16, 24});
  gameUi._progressReload =
      ui::Bar(root, "Reload", {0.5f, 0}, {0, 30}, {110, 12}, eng::WithAlpha(palette::kInk, 0.5f), palette::kWhite);

  // The floating joystick: a ring and its stick, shown where the finger lands.
  auto& ring =
      ui::Panel(canvas, "Joystick", {0.5f, 0.5f}, {0, 0}, {150, 150}, eng::WithAlpha(palette::kWhite, 0.12f), 75);
  ring.outlineWidth = 4;
  ring.outlineColor = eng::WithAlpha(palette::kWhite, 0.8f);
  ui::Panel(ring.transform(), "Stick", {0.5f, 0.5f}, {0, 0}, {62, 62}, eng::WithAlpha(palette::kWhite, 0.85f), 31);
  auto& joystick = ring.object().AddComponent<game::JoystickVirtual>();
  joystick._lerpDirection = data.values.joystickTrailing;
  gameUi.joystick = joystick;
}

/// One side's row on the result card: flag, name, percent and bar.
void ResultRow(eng::Transform& parent, float y, eng::Color color, std::vector<eng::Ref<eng::ui::Image>>& flags,
               std::vector<eng::Ref<eng::ui::Label>>& names, eng::Ref<eng::ui::Label>& percent,
               eng::Ref<eng::ui::Image>& fill) {
  auto& icon = ui::Panel(parent, "Flag", {0, 1}, {24, y}, {36, 24}, palette::kWhite, 4);
  auto& name = ui::Text(parent, "Name", {0, 1}, {70, y + 2}, {200, 28}, "", 22, palette::kInk);
  name.align = eng::ui::HAlign::Left;
  flags.push_back(icon);
  names.push_back(name);
  percent = ui::Text(parent, "Percent", {1, 1}, {-24, y + 2}, {100, 28}, "0 %", 22, color);
  percent->align = eng::ui::HAlign::Right;
  fill = ui::Bar(parent, "Bar", {0.5f, 1}, {0, y - 36}, {370, 26}, kTrack, color);
}

void BuildResult(ArenaData& data, game::TNGameUI& gameUi, eng::Transform& canvas) {
  auto& window = Window(canvas, "WindowLevelComplete");
  gameUi._windowLevelComplete = window;
  auto& root = window.transform();
  gameUi._textCountMoney.push_back(ui::GoldPill(root, "Money", {0, 1}, {20, -20}));
  AddSettingsGear(root);
  gameUi._textNameWindow = ui::Text(root, "Title", {0.5f, 1}, {0, -190}, {480, 100}, "YOU WIN", 76, palette::kWhite, 7);
  // Three gold medals over the title, shown for a win.
  auto& confetti = ui::Element("Celebration", root, {0.5f, 1}, {0, -40}, {300, 120});
  for (const auto& [x, size] : {std::pair{-90.0f, 60.0f}, {0.0f, 90.0f}, {90.0f, 60.0f}}) {
    auto& medal =
        ui::Panel(confetti.transform(), "Medal", {0.5f, 0.5f}, {x, 0}, {size, size}, palette::kGold, size / 2, true);
    medal.outlineWidth = 5;
    medal.outlineColor = eng::Rgb(0xe0a020);
  }
  gameUi._particleComplete = confetti;

  auto& card = ui::Panel(root, "ResultCard", {0.5f, 0.5f}, {0, -10}, {420, 400}, kCard, 28, true);
  ResultRow(card.transform(), -28, palette::kPlayer, gameUi._imagesIconsFlagPlayer, gameUi._textNickNamePlayer,
            gameUi._textProgressPlayer, gameUi._progressPlayerWindowComplete);
  ResultRow(card.transform(), -112, palette::kRival, gameUi._imagesIconsFlagBot, gameUi._textNickNameBot,
            gameUi._textProgressAI, gameUi._progressAIWindowComplete);
  gameUi._textCountAddExperience =
      ui::Text(card.transform(), "Experience", {0.5f, 1}, {0, -200}, {200, 50}, "+0", 44, kGreen);
  RankRow(data, card.transform(), -110);

  auto& lobby = ui::ChunkyButton(root, "Lobby", {0.5f, 0}, {-110, 150}, {190, 84}, "LOBBY", palette::kPlayer, 36);
  lobby.clicked.Subscribe([&data] { data.gameManager.OpenLobby(); });
  auto& next = ui::ChunkyButton(root, "Next", {0.5f, 0}, {110, 150}, {200, 84}, "NEXT", kGreen, 40);
  next.clicked.Subscribe([&data] { data.gameManager.LoadNextLevel(); });
  gameUi._buttonLobby = lobby.object();
  gameUi._buttonNextGame = next.object();
}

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
  auto& player = data.playerStats;
  auto& rival = data.rivalStats;
  shop.entries.push_back(
      ShopCard(panel.transform(), -136, eng::Rgb(0x9aa6bd), "Fast reload", "-0.4 s",
               {15, [&player] { player.AddSpeedReload(0.4f); }, [&player] { player.TakeSpeedReload(); }}));
  shop.entries.push_back(ShopCard(panel.transform(), 0, palette::kPlayer, "Split ball", "+2 balls",
                                  {10, [&player] { player.AddBallSplit(1); }, [&player] { player.TakeBallSplit(); }}));
  shop.entries.push_back(
      ShopCard(panel.transform(), 136, eng::Rgb(0xa259f0), "Slow rival", "+1.5 s",
               {12, [&rival] { rival.AddSpeedReload(-1.5f); }, [&rival] { rival.TakeSpeedReload(); }}));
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

/// The first match's lesson: a hand on its figure eight, one line on steering, and a button.
void BuildTutorial(ArenaData& data, game::TNGameUI& gameUi, eng::Transform& canvas) {
  auto& window = Window(canvas, "WindowTutorial");
  gameUi._windowTutorial = window;
  auto& root = window.transform();
  ui::Panel(root, "Shade", {0.5f, 0.5f}, {0, 0}, {1400, 2200}, eng::WithAlpha(palette::kInk, 0.35f), 0);
  auto& area = ui::Element("HandArea", root, {0.5f, 0.5f}, {0, -120}, {10, 10});
  auto& hand = ui::Panel(area.transform(), "Hand", {0.5f, 0.5f}, {0, 0}, {84, 84}, palette::kWhite, 42, true);
  hand.outlineWidth = 5;
  hand.outlineColor = palette::kPlayer;
  ui::Panel(hand.transform(), "Fingertip", {0.5f, 0.5f}, {0, 0}, {30, 30}, palette::kPlayer, 15);
  auto& tap = hand.object().AddComponent<game::MoveTap>();
  tap._speed = 3;
  tap._radius = 90;
  ui::Text(root, "Line", {0.5f, 0.5f}, {0, 120}, {480, 90}, "Pull back to aim, let go to throw!", 34, palette::kWhite,
           4);
  auto& go = ui::ChunkyButton(root, "Go", {0.5f, 0}, {0, 200}, {260, 90}, "GOT IT", kGreen, 44);
  go.clicked.Subscribe([&data] { data.gameManager.CompleteTutorial(); });
}

}  // namespace

std::shared_ptr<eng::Template> MakeGameCanvas(ArenaData& data) {
  for (int flag = 0; flag < FlagCount(); ++flag) data.names.flags.push_back({FlagTexture(flag)});
  return std::make_shared<eng::Template>("GameUi", [&data](eng::SceneObject& root) {
    root.AddComponent<eng::ui::RectTransform>();
    root.AddComponent<eng::ui::Canvas>().sortOrder = 5;
    auto& gameUi = root.AddComponent<game::TNGameUI>();
    gameUi.gameManager = &data.gameManager;
    gameUi._levelsBoard = &data.ladder;
    gameUi._playerNames = &data.names;
    gameUi._speedAddExp = data.values.experienceSecondsPerPoint;
    auto& canvas = root.transform();
    BuildLobby(data, gameUi, canvas);
    BuildHud(data, gameUi, canvas);
    BuildResult(data, gameUi, canvas);
    BuildTutorial(data, gameUi, canvas);
    BuildShop(data, gameUi, canvas);
    AddButtonClicks(root);
  });
}

}  // namespace content
