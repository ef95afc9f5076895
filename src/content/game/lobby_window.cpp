/*
 * Builds the lobby as a tree of widgets and hands the parts that change later (the window, the
 * money count and the name field) to `gameUi`. The name field and the rank row share one card, and
 * the Play button leads to `StartGame`. Siblings are drawn in the order they are made, so the
 * bubbles come before the two title words that lie over them.
 */
#include "content/game/arena_data.h"
#include "content/game/canvas_windows.h"
#include "content/game/version_foot.h"
#include "content/models/flags/flag_textures.h"
#include "content/ux/default_ux.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/text_field.h"
#include "game/ui/tn_game_ui.h"

namespace content::windows {

using ui::Vec2;

void BuildLobby(ArenaData& data, game::TNGameUI& gameUi, eng::Transform& canvas) {
  auto& lobby = Window(canvas, "WindowLobby");
  gameUi._windowLobby = lobby;
  auto& root = Column(lobby);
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
  // The row is 120 high and centred 50 below the card's middle, so it ends at -110, just inside
  // the card's lower edge at -115.
  RankRow(data, card.transform(), -50);

  auto& play = ui::ChunkyButton(root, "Play", {0.5f, 0}, {0, 140}, {280, 96}, "PLAY", kGreen, 56);
  // The handler keeps a reference to `data`, which must therefore outlive the button.
  play.clicked.Subscribe([&data] { data.gameManager.StartGame(); });
  BuildVersionFoot(root);
}

}  // namespace content::windows
