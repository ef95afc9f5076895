#pragma once

#include <string>

#include "services/analytics/event_builder.h"
#include "services/analytics/event_kinds.h"

namespace svc {

/// The advertisement events of banners, interstitials and rewarded videos. `level` and
/// `reward` are kept as given; "missionID" is never added for banners.
class QuibAnalyticsAd {
 public:
  using EventType = QuibAdFormat;
  using QuibAnalyticsAdEventType = svc::QuibAnalyticsAdEventType;
  using Reason = QuibAnalyticsAdErrorType;
  using Any = ParamValue;

  static void BannerLoad(std::string placement, std::string network = "unknown");
  static void BannerLoadFail(std::string network = "unknown", Reason reason = Reason::Undefined);
  static void BannerShow(std::string placement, std::string network = "unknown");
  static void BannerShowFail(std::string placement, std::string network = "unknown", Reason reason = Reason::Undefined);
  static void BannerHide(std::string placement);
  static void InterstitialLoad(std::string placement, std::string network = "unknown", Any level = {});
  static void InterstitialLoadFail(std::string network = "unknown", Reason reason = Reason::Undefined, Any level = {});
  static void InterstitialShow(std::string placement, std::string network = "unknown", Any level = {});
  static void InterstitialShowFail(std::string placement, std::string network = "unknown", Any level = {},
                                   Reason reason = Reason::Undefined);
  static void InterstitialStart(std::string placement, std::string network = "unknown", Any level = {});
  static void InterstitialEnd(std::string placement, std::string network = "unknown", Any level = {});
  static void InterstitialClick(std::string placement, std::string network = "unknown", Any level = {});
  static void RewardVideoLoad(std::string placement, std::string network = "unknown", Any level = {});
  static void RewardVideoLoadFail(std::string network = "unknown", Any level = {}, Reason reason = Reason::Undefined);
  static void RewardVideoShow(std::string placement, std::string network = "unknown", Any level = {});
  static void RewardVideoShowFail(std::string placement, std::string network = "unknown",
                                  Reason reason = Reason::Undefined, Any level = {});
  static void RewardVideoStart(std::string placement, std::string network = "unknown", Any level = {});
  static void RewardVideoEnd(std::string placement, std::string network = "unknown", Any level = {});
  static void RewardVideoClick(std::string placement, std::string network = "unknown", Any level = {});
  static void RewardVideoCollect(std::string placement, Any reward = {}, Any level = {});
};

}  // namespace svc
