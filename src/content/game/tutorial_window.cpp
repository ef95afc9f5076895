#include "content/game/arena_data.h"
#include "content/game/canvas_windows.h"
#include "game/ui/move_tap.h"
#include "game/ui/tn_game_ui.h"

namespace content::windows {

using ui::Vec2;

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

}  // namespace content::windows
