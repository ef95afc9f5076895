#include "packages/daily_rewards/quib_daily_rewards.h"

#include <time.h>

#include <algorithm>
#include <string>

#include "core/base/quib_log.h"
#include "engine/engine.h"
#include "engine/storage/save_data.h"

namespace pkg {
namespace {

using Clock = std::chrono::system_clock;

// The local calendar date as year, month and day in one comparable number.
long LocalDate(Clock::time_point time) {
  const time_t seconds = Clock::to_time_t(time);
  tm local{};
  localtime_r(&seconds, &local);
  return (static_cast<long>(local.tm_year) * 100 + local.tm_mon) * 100 + local.tm_mday;
}

eng::SaveData& Save() { return eng::engine().Get<eng::SaveData>(); }

}  // namespace

void QuibDailyRewards::OnCreate() {
  QuibSingleton::OnCreate();
  _settingsSo = eng::engine().resources().Load<QuibDailyRewardsSettingsSo>("QuibDailyRewardsSettings");
  if (!_settingsSo) {
    LogError("PvGameSettings Not Loaded == null");
    return;
  }
  for (auto& reward : _settingsSo->rewards) {
    if (reward) reward->Load();
  }
  LoadRewardsState();
}

void QuibDailyRewards::OnPause(bool paused) {
  QuibSingleton::OnPause(paused);
  if (!paused && _settingsSo) LoadRewardsState();
}

bool QuibDailyRewards::HasRewards() const {
  return _lastRewardedDay == 0 || LocalDate(eng::engine().WallNow()) > LocalDate(_lastRewardDateTime);
}

Clock::duration QuibDailyRewards::TimeToNextReward() const {
  return _lastRewardDateTime + std::chrono::hours(24) - eng::engine().WallNow();
}

void QuibDailyRewards::LoadRewardsState() {
  const auto now = eng::engine().WallNow();
  _lastRewardDateTime = Save().GetTime(kLastRewardKey, now);
  _lastRewardedDay = Save().GetInt(kRewardDayKey, 0);
  _rewardsCount = static_cast<int>(_settingsSo->rewards.size());
  if (HasRewards() && AllRewardsReceived()) {
    _lastRewardedDay = 0;
    _lastRewardDateTime = now;
  }
  const bool due = HasRewards();
  for (auto& reward : _settingsSo->rewards) {
    if (reward) reward->SetCanReceive(due && reward->day == _lastRewardedDay + 1);
  }
}

void QuibDailyRewards::GiveReward(int day) {
  if (!_settingsSo || !HasRewards()) return;
  if (day != _lastRewardedDay + 1) {
    LogError("Reward not available " + std::to_string(day) + "!");
    return;
  }
  _lastRewardedDay = day;
  _lastRewardDateTime = eng::engine().WallNow();
  // A new pass starts with every day ungranted, so that each of its claims gives its reward;
  // the flags of the pass before are cleared only now that its first claim has succeeded.
  if (day == 1) {
    for (auto& reward : _settingsSo->rewards) {
      if (reward && reward->Received()) reward->ResetReceived();
    }
  }
  for (auto& reward : _settingsSo->rewards) {
    if (reward && !reward->Received() && reward->day == day) reward->GetReward();
  }
  Save().SetInt(kRewardDayKey, day);
  Save().SetTime(kLastRewardKey, _lastRewardDateTime);
  auto listeners = _involveds;
  for (auto& listener : listeners) {
    if (listener) listener->OnDailyRewardsChanged();
  }
}

void QuibDailyRewards::Register(QuibDailyRewardInvolved& view) {
  view.Clear();
  if (!_settingsSo) return;
  for (auto& reward : _settingsSo->rewards) {
    if (reward && reward->day == view.day) reward->Register(view);
  }
}

void QuibDailyRewards::UnRegister(QuibDailyRewardInvolved& view) {
  if (!_settingsSo) return;
  for (auto& reward : _settingsSo->rewards) {
    if (reward && reward->day == view.day) reward->UnRegister(view);
  }
}

void QuibDailyRewards::Register(QuibDailyRewardsInvolved& listener) { _involveds.emplace_back(listener); }

void QuibDailyRewards::UnRegister(QuibDailyRewardsInvolved& listener) {
  auto found = std::find_if(_involveds.begin(), _involveds.end(),
                            [&](const eng::Ref<QuibDailyRewardsInvolved>& entry) { return entry.Get() == &listener; });
  if (found != _involveds.end()) _involveds.erase(found);
}

void QuibDailyRewards::LogError(std::string_view message) const { core::QuibLog::LogError(SystemName, message); }

}  // namespace pkg
