#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace pkg {

class QuibDailyRewardSo;

/// A view of one reward day. It registers with the service once the service exists (enabling it
/// does not make one), and a button bound to `GiveReward` claims its day. Concrete views draw in
/// `OnUpdateUi` and reset in `Clear`.
class QuibDailyRewardInvolved : public eng::Component {
 public:
  int day = 1;

  void OnEnable() override;
  void OnDisable() override;

  /// Called when the bound reward is granted; redraws once registered.
  virtual void OnReward();
  /// For a button: claims this view's day, making the service when there is none.
  void GiveReward();
  /// Shows the asset without binding to it.
  void Setup(QuibDailyRewardSo& reward);
  virtual void Clear() {}

  bool initialized() const { return _initialized; }
  const eng::Ref<QuibDailyRewardSo>& rewardSo() const { return _rewardSo; }

 protected:
  virtual void OnUpdateUi() {}

 private:
  friend class QuibDailyRewardSo;
  eng::Task<> RegisterWhenReady(int generation);
  eng::Task<> UnRegisterWhenReady(int generation);

  bool _initialized = false;
  bool disabled = false;
  // Counts enables and disables, so that only the wait of the latest one acts.
  int generation_ = 0;
  eng::Ref<QuibDailyRewardSo> _rewardSo;
};

/// A listener of the whole sequence, told after every successful claim. It registers with the
/// service once the service exists, as a view does.
class QuibDailyRewardsInvolved : public eng::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnDailyRewardsChanged() {}
  bool initialized() const { return _initialized; }

 protected:
  /// Runs after registering.
  virtual void OnEnabled() = 0;
  /// Runs when disabled, before unregistering.
  virtual void OnDisabled() = 0;

 private:
  eng::Task<> RegisterWhenReady(int generation);
  eng::Task<> UnRegisterWhenReady(int generation);

  bool _initialized = false;
  bool disabled = false;
  int generation_ = 0;
};

}  // namespace pkg
