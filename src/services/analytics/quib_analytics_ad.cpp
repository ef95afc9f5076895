/*
 * Turns each advertisement call into one event record and logs it. The public functions differ
 * only in the format, the event kind and the list of key-value pairs they pass to LogAd, which
 * builds the record and hands LogBuiltEvent a callback that fills the parameter map. Texts and
 * error reasons pass through Of to become parameter values, while level and reward are taken
 * straight from their wrapper. Some functions share an event kind, so the kind alone does not tell
 * which function was called.
 */
#include "services/analytics/quib_analytics_ad.h"

#include <utility>
#include <vector>

namespace svc {
namespace {

// Takes the place of the placement in the three load-failure events, whose functions have no
// placement argument, so their ADPlacement is filled all the same.
constexpr std::string_view kNoPlacement = "no_placement";

/// Logs an ad event with its parameters, each added in order whatever its value.
void LogAd(QuibAdFormat format, QuibAnalyticsAdEventType event,
           std::vector<std::pair<std::string_view, ParamValue>> params) {
  // The three fields set here classify the record; the remaining data travels in the parameter
  // map.
  QuibGameEvent record;
  record.quibAnalyticsEventType = QuibAnalyticsEventType::Ad;
  record.quibAnalyticsAdType = format;
  record.quibAnalyticsAdEventType = event;
  // The list is moved into the callback, which then owns the values. The keys are string views and
  // own no text, so they must refer to storage that outlives the callback, as constants do.
  LogBuiltEvent(record, [params = std::move(params)](EventParamMap& map) {
    for (const auto& [key, value] : params) map.Add(key, value);
  });
}

using F = QuibAdFormat;
using E = QuibAnalyticsAdEventType;
using P = EventParam;

// Gives reasons and texts the one value type the list holds, so that both can stand in the same
// braces.
ParamValue Of(QuibAnalyticsAdErrorType reason) { return EventParamMap::ToValue(reason); }
ParamValue Of(OptionalText text) { return EventParamMap::ToValue(std::move(text)); }

}  // namespace

// clang-format off
void QuibAnalyticsAd::BannerLoad(OptionalText placement, OptionalText network) { LogAd(F::Banner, E::Loaded, {{P::ADPlacement, Of(std::move(placement))}, {P::ADProvider, Of(std::move(network))}}); }
// Example: BannerLoadFail("net1") gives ADPlacement "no_placement", ADErrorType from
// Reason::Undefined and ADProvider "net1". The error comes before the provider here, after it in
// the other failure events.
void QuibAnalyticsAd::BannerLoadFail(OptionalText network, Reason reason) { LogAd(F::Banner, E::LoadFail, {{P::ADPlacement, Of(std::string(kNoPlacement))}, {P::ADErrorType, Of(reason)}, {P::ADProvider, Of(std::move(network))}}); }
void QuibAnalyticsAd::BannerShow(OptionalText placement, OptionalText network) { LogAd(F::Banner, E::Show, {{P::ADPlacement, Of(std::move(placement))}, {P::ADProvider, Of(std::move(network))}}); }
void QuibAnalyticsAd::BannerShowFail(OptionalText placement, OptionalText network, Reason reason) { LogAd(F::Banner, E::ShowFail, {{P::ADPlacement, Of(std::move(placement))}, {P::ADProvider, Of(std::move(network))}, {P::ADErrorType, Of(reason)}}); }
void QuibAnalyticsAd::BannerHide(OptionalText placement) { LogAd(F::Banner, E::Hide, {{P::ADPlacement, Of(std::move(placement))}}); }
void QuibAnalyticsAd::InterstitialLoad(OptionalText placement, OptionalText network, Any level) { LogAd(F::Interstitial, E::Loaded, {{P::ADPlacement, Of(std::move(placement))}, {P::MissionID, level.value}, {P::ADProvider, Of(std::move(network))}}); }
void QuibAnalyticsAd::InterstitialLoadFail(OptionalText network, Reason reason, Any level) { LogAd(F::Interstitial, E::LoadFail, {{P::ADPlacement, Of(std::string(kNoPlacement))}, {P::MissionID, level.value}, {P::ADProvider, Of(std::move(network))}, {P::ADErrorType, Of(reason)}}); }
void QuibAnalyticsAd::InterstitialShow(OptionalText placement, OptionalText network, Any level) { LogAd(F::Interstitial, E::Show, {{P::ADPlacement, Of(std::move(placement))}, {P::MissionID, level.value}, {P::ADProvider, Of(std::move(network))}}); }
void QuibAnalyticsAd::InterstitialShowFail(OptionalText placement, OptionalText network, Any level, Reason reason) { LogAd(F::Interstitial, E::ShowFail, {{P::ADPlacement, Of(std::move(placement))}, {P::MissionID, level.value}, {P::ADProvider, Of(std::move(network))}, {P::ADErrorType, Of(reason)}}); }
// Start is logged as E::Show with the same keys as InterstitialShow, so the two calls give records
// of the same shape.
void QuibAnalyticsAd::InterstitialStart(OptionalText placement, OptionalText network, Any level) { LogAd(F::Interstitial, E::Show, {{P::ADPlacement, Of(std::move(placement))}, {P::MissionID, level.value}, {P::ADProvider, Of(std::move(network))}}); }
// End is logged as E::Hide, the kind BannerHide uses; the format tells the two apart.
void QuibAnalyticsAd::InterstitialEnd(OptionalText placement, OptionalText network, Any level) { LogAd(F::Interstitial, E::Hide, {{P::ADPlacement, Of(std::move(placement))}, {P::MissionID, level.value}, {P::ADProvider, Of(std::move(network))}}); }
void QuibAnalyticsAd::InterstitialClick(OptionalText placement, OptionalText network, Any level) { LogAd(F::Interstitial, E::Clicked, {{P::ADPlacement, Of(std::move(placement))}, {P::MissionID, level.value}, {P::ADProvider, Of(std::move(network))}}); }
void QuibAnalyticsAd::RewardVideoLoad(OptionalText placement, OptionalText network, Any level) { LogAd(F::RewardedVideo, E::Loaded, {{P::ADPlacement, Of(std::move(placement))}, {P::MissionID, level.value}, {P::ADProvider, Of(std::move(network))}}); }
// Takes level before reason, the reverse of InterstitialLoadFail, but adds the keys in the same
// order.
void QuibAnalyticsAd::RewardVideoLoadFail(OptionalText network, Any level, Reason reason) { LogAd(F::RewardedVideo, E::LoadFail, {{P::ADPlacement, Of(std::string(kNoPlacement))}, {P::MissionID, level.value}, {P::ADProvider, Of(std::move(network))}, {P::ADErrorType, Of(reason)}}); }
void QuibAnalyticsAd::RewardVideoShow(OptionalText placement, OptionalText network, Any level) { LogAd(F::RewardedVideo, E::Show, {{P::ADPlacement, Of(std::move(placement))}, {P::MissionID, level.value}, {P::ADProvider, Of(std::move(network))}}); }
void QuibAnalyticsAd::RewardVideoShowFail(OptionalText placement, OptionalText network, Reason reason, Any level) { LogAd(F::RewardedVideo, E::ShowFail, {{P::ADPlacement, Of(std::move(placement))}, {P::MissionID, level.value}, {P::ADProvider, Of(std::move(network))}, {P::ADErrorType, Of(reason)}}); }
void QuibAnalyticsAd::RewardVideoStart(OptionalText placement, OptionalText network, Any level) { LogAd(F::RewardedVideo, E::Show, {{P::ADPlacement, Of(std::move(placement))}, {P::MissionID, level.value}, {P::ADProvider, Of(std::move(network))}}); }
void QuibAnalyticsAd::RewardVideoEnd(OptionalText placement, OptionalText network, Any level) { LogAd(F::RewardedVideo, E::Hide, {{P::ADPlacement, Of(std::move(placement))}, {P::MissionID, level.value}, {P::ADProvider, Of(std::move(network))}}); }
// MissionID is added last here, whereas InterstitialClick adds it before the provider.
void QuibAnalyticsAd::RewardVideoClick(OptionalText placement, OptionalText network, Any level) { LogAd(F::RewardedVideo, E::Clicked, {{P::ADPlacement, Of(std::move(placement))}, {P::ADProvider, Of(std::move(network))}, {P::MissionID, level.value}}); }
// The only rewarded-video event without ADProvider; a default reward still adds the Reward key.
void QuibAnalyticsAd::RewardVideoCollect(OptionalText placement, Any reward, Any level) { LogAd(F::RewardedVideo, E::RewardRecieved, {{P::ADPlacement, Of(std::move(placement))}, {P::MissionID, level.value}, {P::Reward, reward.value}}); }
// clang-format on

}  // namespace svc
