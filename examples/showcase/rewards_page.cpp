/*
 * Lays out the daily rewards page: the coin balance, a grid of day cards and the line about the
 * next claim. The board component is created first, and each widget it must update is handed to it
 * as it is built. After that the board and the cards do the redrawing, so the texts set here are
 * only starting values.
 */
#include <fmt/format.h>

#include "engine/ui/rect_transform.h"
#include "showcase/grid.h"
#include "showcase/kit.h"
#include "showcase/pages.h"
#include "showcase/rewards.h"

namespace showcase {
namespace {

using namespace kit::colors;

DayCard& Card(eng::Transform& parent, int day) {
  // The zero offset is a placeholder for the grid on the parent; the size has to match the grid's
  // cell.
  auto& root = kit::Element(fmt::format("Day{}", day), parent, {0, 1}, {0, 0}, {104, 150});
  auto& card = root.AddComponent<DayCard>();
  card.day = day;
  auto& body = root.AddComponent<eng::ui::Image>();
  body.cornerRadius = 22;
  // Mist and the lock glyph are the locked look that DayCard::OnUpdateUi also uses, so a card
  // reads as locked until its first update.
  body.color = kMist;
  body.shadow = {eng::WithAlpha(kInk, 0.22f), {0, -6}, 0};
  card.body = body;
  kit::Text(root.transform(), "Day", {0.5f, 1}, {0, -10}, {96, 30}, fmt::format("DAY {}", day), 22, kInk);
  card.mark = kit::Glyph(root.transform(), "Mark", {0.5f, 0.5f}, {0, 4}, 54, kit::glyphs::kLock, kWhite);
  card.mark->outlineWidth = 3;
  card.mark->outlineColor = kInk;
  card.amount = kit::Text(root.transform(), "Coins", {0.5f, 0}, {0, 10}, {96, 32}, "", 26, kWhite, 3);
  // The pointer stays valid for the handler because the card and the button live on the same
  // object, which also owns the subscription.
  auto* held = &card;
  root.AddComponent<eng::ui::Button>().clicked.Subscribe(root, [held] { held->GiveReward(); });
  return card;
}

}  // namespace

std::shared_ptr<core::QuibUiWindow> RewardsPage() {
  return PageWindow("RewardsPage", "DAILY REWARDS", [](eng::SceneObject& root) {
    auto& board = root.AddComponent<RewardsBoard>();

    auto& pill =
        kit::Panel(root.transform(), "Balance", {0.5f, 1}, {0, -134}, {190, 56}, eng::WithAlpha(kInk, 0.85f), 28);
    kit::Glyph(pill.transform(), "Coin", {0, 0.5f}, {8, 0}, 44, kit::glyphs::kCoin, kGold);
    board.balance = kit::Text(pill.transform(), "Count", {0, 0.5f}, {58, 0}, {120, 44}, "0", 30);
    board.balance->align = eng::ui::HAlign::Left;

    auto& card = kit::Panel(root.transform(), "Week", {0.5f, 1}, {0, -208}, {500, 440}, kWhite, 30, true);
    kit::Text(card.transform(), "Heading", {0.5f, 1}, {0, -18}, {460, 40}, "One gift a day, in order", 28, kInk);
    auto& days = kit::Element("Days", card.transform(), {0.5f, 1}, {0, -76}, {460, 330});
    auto& grid = days.AddComponent<Grid>();
    // Four columns take 4 * 104 + 3 * 14 = 458 of the 460 units, and two rows take 2 * 150 + 16 =
    // 316 of 330. Seven days fill a row of four and one of three.
    grid.columns = 4;
    grid.cell = {104, 150};
    grid.spacing = {14, 16};
    grid.centred = true;
    for (int day = 1; day <= kRewardDays; ++day) board.cards.emplace_back(Card(days.transform(), day));

    // Starts empty; RewardsBoard::OnFrame writes the text once the rewards service exists.
    board.next = kit::Text(root.transform(), "Next", {0.5f, 1}, {0, -672}, {480, 44}, "", 30, kWhite, 4);
  });
}

}  // namespace showcase
