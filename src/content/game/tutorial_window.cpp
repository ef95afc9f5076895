#include "content/game/arena_data.h"
#include "content/game/canvas_windows.h"
#include "game/ui/move_tap.h"
#include "game/ui/tn_game_ui.h"

namespace content::windows {

using ui::Vec2;

/// The first match's lesson: a hand that steers on its figure eight over the near board, one
/// line on how to steer, and a button.
void BuildTutorial(ArenaData& data, game::TNGameUI& gameUi, eng::Transform& canvas) {
  auto& window = Window(canvas, "WindowTutorial");
  gameUi._windowTutorial = window;
  auto& root = window.transform();
  ui::Panel(root, "Shade", {0.5f, 0.5f}, {0, 0}, {4000, 4000}, eng::WithAlpha(palette::kInk, 0.4f), 0);

  // Where the finger rests and the path it draws.
  auto& area = ui::Element("HandArea", root, {0.5f, 0.5f}, {0, -60}, {10, 10});
  auto& path =
      ui::Panel(area.transform(), "Path", {0.5f, 0.5f}, {0, 0}, {300, 120}, eng::WithAlpha(palette::kWhite, 0.12f), 60);
  path.outlineWidth = 3;
  path.outlineColor = eng::WithAlpha(palette::kWhite, 0.5f);
  auto& mover = ui::Element("Mover", area.transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
  auto& touch =
      ui::Panel(mover.transform(), "Touch", {0.5f, 0.5f}, {0, 0}, {58, 58}, eng::WithAlpha(palette::kWhite, 0.35f), 29);
  touch.outlineWidth = 4;
  touch.outlineColor = palette::kWhite;
  // The hand points up-left to its fingertip at the touch.
  auto& hand = ui::Glyph(mover.transform(), "Hand", {0.5f, 0.5f}, {34, -46}, {110, 110}, "hand-pointing-right", 100,
                         palette::kWhite);
  hand.outlineWidth = 4;
  hand.outlineColor = palette::kInk;
  auto& tap = mover.AddComponent<game::MoveTap>();
  tap._speed = 2.4f;
  tap._radius = 120;

  auto& card = ui::Panel(root, "LineCard", {0.5f, 0.5f}, {0, 150}, {460, 150}, eng::WithAlpha(palette::kInk, 0.8f), 26);
  ui::Text(card.transform(), "Title", {0.5f, 1}, {0, -14}, {420, 46}, "HOW TO PLAY", 34, palette::kGold, 3);
  auto& line = ui::Text(card.transform(), "Line", {0.5f, 0}, {0, 16}, {420, 70},
                        "Pull back on the board to steer your target, let go to throw!", 26, palette::kWhite);
  line.wrap = true;
  auto& go = ui::ChunkyButton(root, "Go", {0.5f, 0}, {0, 200}, {260, 90}, "GOT IT", kGreen, 44);
  go.clicked.Subscribe([&data] { data.gameManager.CompleteTutorial(); });
}

}  // namespace content::windows
