#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/quib_singleton.h"
#include "engine/scene/ref.h"
#include "packages/daily_rewards/quib_daily_reward_involved.h"
#include "packages/daily_rewards/quib_daily_reward_so.h"

namespace pkg {

/// The daily-reward service: one day of the sequence may be claimed per local calendar day,
/// strictly in order, and after the last day a new pass starts at day 1 on a later date.
/// Progress lives in the save data. Nothing makes it at start-up: a scene holds it, or a view's
/// claim makes it.
class QuibDailyRewards : public core::QuibSingleton<QuibDailyRewards> {
 public:
  static constexpr std::string_view kFullName = "QuibDailyRewards";
  static constexpr std::string_view SystemName = "QuibDailyRewards";
  static constexpr std::string_view kRewardDayKey = "quib.daily_rewards.reward_day";
  static constexpr std::string_view kLastRewardKey = "quib.daily_rewards.last_reward";

  void OnCreate() override;
  void OnPause(bool paused) override;

  /// Claims day `day` when a claim is due and it is the next day; a successful claim always
  /// grants the day's rewards.
  void GiveReward(int day);
  /// Whether a claim is due: none made in this pass, or the local date moved on since the last.
  bool HasRewards() const;
  /// The last claim's time plus a day, minus now; negative once that moment has passed.
  std::chrono::system_clock::duration TimeToNextReward() const;

  void Register(QuibDailyRewardInvolved& view);
  void UnRegister(QuibDailyRewardInvolved& view);
  void Register(QuibDailyRewardsInvolved& listener);
  void UnRegister(QuibDailyRewardsInvolved& listener);

  int lastRewardedDay() const { return _lastRewardedDay; }
  std::chrono::system_clock::time_point lastRewardDateTime() const { return _lastRewardDateTime; }
  const std::shared_ptr<QuibDailyRewardsSettingsSo>& settings() const { return _settingsSo; }

 private:
  bool AllRewardsReceived() const { return _lastRewardedDay >= _rewardsCount; }
  void LoadRewardsState();
  void Log(std::string_view message) const { (void)message; }
  void LogError(std::string_view message) const;

  std::shared_ptr<QuibDailyRewardsSettingsSo> _settingsSo;
  std::vector<eng::Ref<QuibDailyRewardsInvolved>> _involveds;
  std::chrono::system_clock::time_point _lastRewardDateTime{};
  int _lastRewardedDay = 0;
  int _rewardsCount = 0;
};

}  // namespace pkg
