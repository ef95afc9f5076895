/*
 * Declares one static function for each advertisement event that callers can log, with defaults
 * that let them leave out what they do not know. The arguments describe the event: none of the
 * functions returns a result, and the class holds no state.
 */
#pragma once

#include <string>

#include "services/analytics/event_builder.h"
#include "services/analytics/event_kinds.h"

namespace svc {

/// The advertisement events of banners, interstitials and rewarded videos. `level` and
/// `reward` take any value and are kept as given (a number stays a number, text stays text); "missionID" is never added
/// for banners. Every key is added, also when its value is nothing.
class QuibAnalyticsAd {
 public:
  using EventType = QuibAdFormat;
  using QuibAnalyticsAdEventType = svc::QuibAnalyticsAdEventType;
  using Reason = QuibAnalyticsAdErrorType;
  using Any = AnyParam;

  // The default "unknown" applies only when the argument is left out; an empty text passed on
  // purpose is not replaced by this default.
  static void BannerLoad(OptionalText placement, OptionalText network = "unknown");
  // The first argument is the network, not the placement; both are OptionalText, so a placement
  // passed here compiles and ends up under ADProvider.
  static void BannerLoadFail(OptionalText network = "unknown", Reason reason = Reason::Undefined);
  static void BannerShow(OptionalText placement, OptionalText network = "unknown");
  static void BannerShowFail(OptionalText placement, OptionalText network = "unknown",
                             Reason reason = Reason::Undefined);
  static void BannerHide(OptionalText placement);
  static void InterstitialLoad(OptionalText placement, OptionalText network = "unknown", Any level = {});
  // Reason comes before level here, but after it in InterstitialShowFail.
  static void InterstitialLoadFail(OptionalText network = "unknown", Reason reason = Reason::Undefined, Any level = {});
  static void InterstitialShow(OptionalText placement, OptionalText network = "unknown", Any level = {});
  static void InterstitialShowFail(OptionalText placement, OptionalText network = "unknown", Any level = {},
                                   Reason reason = Reason::Undefined);
  static void InterstitialStart(OptionalText placement, OptionalText network = "unknown", Any level = {});
  static void InterstitialEnd(OptionalText placement, OptionalText network = "unknown", Any level = {});
  static void InterstitialClick(OptionalText placement, OptionalText network = "unknown", Any level = {});
  static void RewardVideoLoad(OptionalText placement, OptionalText network = "unknown", Any level = {});
  // Level comes before reason, the reverse of InterstitialLoadFail, so copying a call between the
  // formats means swapping the two.
  static void RewardVideoLoadFail(OptionalText network = "unknown", Any level = {}, Reason reason = Reason::Undefined);
  static void RewardVideoShow(OptionalText placement, OptionalText network = "unknown", Any level = {});
  static void RewardVideoShowFail(OptionalText placement, OptionalText network = "unknown",
                                  Reason reason = Reason::Undefined, Any level = {});
  static void RewardVideoStart(OptionalText placement, OptionalText network = "unknown", Any level = {});
  static void RewardVideoEnd(OptionalText placement, OptionalText network = "unknown", Any level = {});
  static void RewardVideoClick(OptionalText placement, OptionalText network = "unknown", Any level = {});
  // Takes no network: the second argument is the reward, so a network name given there would be
  // logged as the reward.
  static void RewardVideoCollect(OptionalText placement, Any reward = {}, Any level = {});
};

}  // namespace svc
