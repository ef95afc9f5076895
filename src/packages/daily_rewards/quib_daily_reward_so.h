#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/resources.h"

namespace pkg {

class QuibDailyRewardInvolved;

/// One day of the reward sequence. What it gives is the business of a concrete subclass, in
/// `GetReward`; the base marks it received (saved per day) and redraws the views bound to it.
class QuibDailyRewardSo : public eng::DataAsset {
 public:
  ~QuibDailyRewardSo() override = default;

  /// The day of the sequence, counted from 1.
  int day = 1;

  bool Received() const { return _reseived; }
  /// Whether this day was the one due when the service last loaded its state.
  bool CanReceive() const { return _canReceive; }

  /// Reads the received flag of this day from the save data, without writing it.
  void Load();
  /// Binds the view, which then shows this reward.
  void Register(QuibDailyRewardInvolved& view);
  /// The view keeps showing this reward, but no longer hears when it is granted.
  void UnRegister(QuibDailyRewardInvolved& view);
  /// Grants the reward: marks it received and redraws the bound views in binding order.
  virtual void GetReward();
  /// Clears the received flag, as at the start of a new pass of the sequence.
  void ResetReceived() { SetReceived(false); }
  /// The editor's reset of the asset: clears and saves the received flag. Only in the editor.
  void Reset();

  const std::vector<eng::Ref<QuibDailyRewardInvolved>>& involveds() const { return _involveds; }
  std::string ReceivedKey() const;

 private:
  friend class QuibDailyRewards;
  void SetReceived(bool value);
  void SetCanReceive(bool value) { _canReceive = value; }

  bool _reseived = false;
  bool _canReceive = false;
  std::vector<eng::Ref<QuibDailyRewardInvolved>> _involveds;
};

/// The sequence of reward days, read from the resources under "QuibDailyRewardsSettings".
class QuibDailyRewardsSettingsSo : public eng::DataAsset {
 public:
  std::vector<std::shared_ptr<QuibDailyRewardSo>> rewards;
};

}  // namespace pkg
