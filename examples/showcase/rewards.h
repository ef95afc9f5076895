#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text/label.h"
#include "packages/daily_rewards/quib_daily_reward_involved.h"
#include "packages/daily_rewards/quib_daily_reward_so.h"

namespace showcase {

inline constexpr int kRewardDays = 7;
inline constexpr std::string_view kCoinsKey = "showcase.coins";

/// A day that gives coins, kept in the save data.
class CoinReward : public pkg::QuibDailyRewardSo {
 public:
  int coins = 0;
  void GetReward() override;
  /// The coins granted so far.
  static int Balance();
};

/// The card of one reward day: the coins it gives and whether it is claimed, due or still
/// locked. A press on it claims the day.
class DayCard : public pkg::QuibDailyRewardInvolved {
 public:
  eng::Ref<eng::ui::Image> body;
  eng::Ref<eng::ui::Label> amount;
  eng::Ref<eng::ui::Label> mark;
  void OnUpdateUi() override;
};

/// Hears every claim: redraws the cards (a new pass clears the days before it) and shows the
/// coins and when the next claim is due.
class RewardsBoard : public pkg::QuibDailyRewardsInvolved {
 public:
  std::vector<eng::Ref<DayCard>> cards;
  eng::Ref<eng::ui::Label> balance;
  eng::Ref<eng::ui::Label> next;

  void OnDailyRewardsChanged() override;
  void OnFrame() override;

 protected:
  void OnEnabled() override { OnDailyRewardsChanged(); }
  void OnDisabled() override {}
};

}  // namespace showcase
