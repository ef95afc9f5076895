#include "content/game/arena_data.h"
#include "content/game/canvas_windows.h"
#include "game/ui/tn_game_ui.h"

namespace content::windows {

using ui::Vec2;

namespace {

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

}  // namespace

void BuildResult(ArenaData& data, game::TNGameUI& gameUi, eng::Transform& canvas) {
  auto& window = Window(canvas, "WindowLevelComplete");
  gameUi._windowLevelComplete = window;
  auto& root = window.transform();
  gameUi._textCountMoney.push_back(ui::GoldPill(root, "Money", {0, 1}, {20, -20}));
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

}  // namespace content::windows
