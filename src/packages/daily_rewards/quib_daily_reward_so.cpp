#include "packages/daily_rewards/quib_daily_reward_so.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/storage/save_data.h"
#include "packages/daily_rewards/quib_daily_reward_involved.h"

namespace pkg {

std::string QuibDailyRewardSo::ReceivedKey() const {
  return "quib.pv.days_reward.day_" + std::to_string(day) + ".received";
}

void QuibDailyRewardSo::Load() { _reseived = eng::engine().Get<eng::SaveData>().GetBool(ReceivedKey(), false); }

void QuibDailyRewardSo::SetReceived(bool value) {
  eng::engine().Get<eng::SaveData>().SetBool(ReceivedKey(), value);
  _reseived = value;
}

void QuibDailyRewardSo::Reset() {
  if (eng::engine().config().platform == eng::PlatformKind::Editor) SetReceived(false);
}

void QuibDailyRewardSo::Register(QuibDailyRewardInvolved& view) {
  _involveds.emplace_back(view);
  view._rewardSo = this;
  view.OnUpdateUi();
}

void QuibDailyRewardSo::UnRegister(QuibDailyRewardInvolved& view) {
  std::erase_if(_involveds,
                [&](const eng::Ref<QuibDailyRewardInvolved>& bound) { return bound.Get() == &view || !bound; });
}

void QuibDailyRewardSo::GetReward() {
  SetReceived(true);
  auto views = _involveds;  // a view may unbind while it redraws
  for (auto& view : views) {
    if (view) view->OnReward();
  }
}

}  // namespace pkg
