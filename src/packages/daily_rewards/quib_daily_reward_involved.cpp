#include "packages/daily_rewards/quib_daily_reward_involved.h"

#include "engine/async/waits.h"
#include "packages/daily_rewards/quib_daily_rewards.h"

namespace pkg {
namespace {

// How often a view or listener looks for the service while it waits, in seconds of game time.
constexpr double kPollSeconds = 0.005;

}  // namespace

void QuibDailyRewardInvolved::OnEnable() {
  disabled = false;
  RegisterWhenReady(++generation_).Forget();
}

void QuibDailyRewardInvolved::OnDisable() {
  disabled = true;
  UnRegisterWhenReady(++generation_).Forget();
}

eng::Task<> QuibDailyRewardInvolved::RegisterWhenReady(int generation) {
  while (!QuibDailyRewards::HasInstance()) {
    co_await eng::Seconds{kPollSeconds};
    if (generation != generation_) co_return;
  }
  if (generation != generation_) co_return;
  _initialized = true;
  QuibDailyRewards::Instance()->Register(*this);
}

eng::Task<> QuibDailyRewardInvolved::UnRegisterWhenReady(int generation) {
  while (!QuibDailyRewards::HasInstance()) {
    co_await eng::Seconds{kPollSeconds};
    if (generation != generation_) co_return;
  }
  QuibDailyRewards::Instance()->UnRegister(*this);
}

void QuibDailyRewardInvolved::OnReward() {
  if (_initialized) OnUpdateUi();
}

void QuibDailyRewardInvolved::GiveReward() {
  if (auto* service = QuibDailyRewards::Instance()) service->GiveReward(day);
}

void QuibDailyRewardInvolved::Setup(QuibDailyRewardSo& reward) {
  _rewardSo = &reward;
  OnUpdateUi();
}

void QuibDailyRewardsInvolved::OnEnable() {
  disabled = false;
  RegisterWhenReady(++generation_).Forget();
}

void QuibDailyRewardsInvolved::OnDisable() {
  disabled = true;
  OnDisabled();
  UnRegisterWhenReady(++generation_).Forget();
}

eng::Task<> QuibDailyRewardsInvolved::RegisterWhenReady(int generation) {
  while (!QuibDailyRewards::HasInstance()) {
    co_await eng::Seconds{kPollSeconds};
    if (generation != generation_) co_return;
  }
  if (generation != generation_) co_return;
  QuibDailyRewards::Instance()->Register(*this);
  _initialized = true;
  OnEnabled();
}

eng::Task<> QuibDailyRewardsInvolved::UnRegisterWhenReady(int generation) {
  while (!QuibDailyRewards::HasInstance()) {
    co_await eng::Seconds{kPollSeconds};
    if (generation != generation_) co_return;
  }
  QuibDailyRewards::Instance()->UnRegister(*this);
}

}  // namespace pkg
