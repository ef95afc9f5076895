/*
 * Grants coins into the save data and draws the reward cards from the state of the day and of the
 * rewards service. Claim changes redraw the cards through the board, while the balance and the
 * next-claim line are refreshed each frame.
 */
#include "showcase/rewards.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/storage/save_data.h"
#include "packages/daily_rewards/quib_daily_rewards.h"
#include "showcase/kit.h"

namespace showcase {

using namespace kit::colors;

void CoinReward::GetReward() {
  auto& save = eng::engine().Get<eng::SaveData>();
  // A missing key counts as 0, so the first claim of 50 stores 50.
  save.SetInt(kCoinsKey, save.GetInt(kCoinsKey, 0) + coins);
  QuibDailyRewardSo::GetReward();
}

int CoinReward::Balance() { return eng::engine().Get<eng::SaveData>().GetInt(kCoinsKey, 0); }

void DayCard::OnUpdateUi() {
  auto* reward = dynamic_cast<CoinReward*>(rewardSo().Get());
  auto* service = pkg::QuibDailyRewards::HasInstance() ? pkg::QuibDailyRewards::Instance() : nullptr;
  // A missing service doesn't stop the drawing: the card then shows as received or locked, never
  // due.
  if (!reward || !body || !amount || !mark) return;
  amount->SetText(fmt::format("{}", reward->coins));
  const bool due = service && service->HasRewards() && day == service->lastRewardedDay() + 1;
  // Received wins over due. With day 3 claimed last and a reward waiting, day 4 is gold.
  if (reward->Received()) {
    body->color = kGrass;
    mark->SetText(kit::Icon(kit::glyphs::kCheck));
  } else if (due) {
    body->color = kGold;
    mark->SetText(kit::Icon(kit::glyphs::kGift));
  } else {
    body->color = kMist;
    mark->SetText(kit::Icon(kit::glyphs::kLock));
  }
}

void RewardsBoard::OnDailyRewardsChanged() {
  for (auto& card : cards) {
    if (card) card->OnReward();
  }
}

void RewardsBoard::OnFrame() {
  if (balance) balance->SetText(fmt::format("{}", CoinReward::Balance()));
  if (!next || !pkg::QuibDailyRewards::HasInstance()) return;
  auto& service = *pkg::QuibDailyRewards::Instance();
  if (service.HasRewards()) {
    next->SetText("A reward is waiting!");
    return;
  }
  // Wraps after the week: 3 gives day 4, and 7 gives day 1.
  next->SetText(fmt::format("Come back tomorrow for day {}", service.lastRewardedDay() % kRewardDays + 1));
}

}  // namespace showcase
