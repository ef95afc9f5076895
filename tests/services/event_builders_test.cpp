/*
 * Calls the static event builders one by one and compares the parameters each puts on the
 * analytics bus, in order, with a list of short texts. A fixture subscribes to the bus, and its
 * Params method runs one builder, checks that exactly one event arrived and turns the map into
 * "key=value" texts. The event stays in `received` until the next Params call, so a test can look
 * at its kind right after comparing the parameters. The last test covers what happens when a
 * subscriber throws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "services/analytics/quib_analytics.h"
#include "services/analytics/quib_analytics_ad.h"
#include "services/analytics/quib_analytics_application.h"
#include "services/analytics/quib_analytics_game.h"
#include "services/analytics/quib_analytics_log_events.h"
#include "support/engine_run.h"

namespace {

using svc::QuibAnalytics;
using svc::QuibAnalyticsAd;
using svc::QuibGameEvent;

/// One parameter as "key=value": texts quoted, whole numbers bare, numbers with a dot,
/// enumerations as "#n", nothing as "-", other objects as "obj".
std::string Show(const std::string& key, const svc::ParamValue& value) {
  // One overload for each kind of stored value. Both integer widths print alike, as do float and
  // double, so the text does not tell which width was stored. std::to_string writes six decimals:
  // 2.5 becomes 2.500000. A value type without an overload of its own may still compile by
  // converting to std::any, and would then show as "obj".
  struct Visit {
    std::string operator()(std::monostate) const { return "-"; }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return std::to_string(v); }
    std::string operator()(double v) const { return std::to_string(v); }
    std::string operator()(const svc::EnumValue& v) const { return "#" + std::to_string(v.value); }
    std::string operator()(const std::string& v) const { return "'" + v + "'"; }
    std::string operator()(const std::any&) const { return "obj"; }
  };
  return key + "=" + std::visit(Visit{}, value);
}

// Opens the engine and creates the application before subscribing, so that events are stamped and
// delivered as in a running game. Tests read `received` directly for what Params does not show,
// such as the event kind.
class Builders : public ::testing::Test {
 protected:
  Builders() {
    run.Open();
    svc::QuibAnalyticsApplication::InstantiateSingleton(true);
    QuibAnalytics::OnLogEvent().Subscribe([this](QuibGameEvent event) { received.push_back(event); });
  }
  /// The parameters of the one event the call delivered, stamps left out.
  std::vector<std::string> Params(const std::function<void()>& call) {
    // Drops the events of earlier calls, so that received[0] is the event of this call.
    received.clear();
    call();  // delivered before the builder returns
    EXPECT_EQ(received.size(), 1u);
    // The check above does not end the function, and back() on an empty vector is undefined.
    if (received.empty()) return {};
    std::vector<std::string> shown;
    for (const auto& [key, value] : *received.back().EventParams) {
      // The stamps vary with time and with the number of events sent before, so they are left out
      // of the comparison.
      if (key == "timeInApp" || key == "timestamp" || key == "sequenceId") continue;
      shown.push_back(Show(key, value));
    }
    // Makes sure that the three skipped stamps were really there: a LevelStart shows two
    // parameters and its map must hold five.
    EXPECT_EQ(received.back().EventParams->size(), shown.size() + 3) << "the three stamps";
    return shown;
  }
  test::EngineRun run;
  std::vector<QuibGameEvent> received;
};

using V = std::vector<std::string>;

// Optional arguments that are empty, whether nullopt or an empty text, add no parameter, while a
// given 0 does: LevelComplete with score 0 still carries "userScore=0". The level number is sent
// as text and the attempt as a number, hence '3' beside 1.
TEST_F(Builders, LevelEventsCarryOnlyWhatIsGiven) {
  using svc::QuibAnalyticsGame;
  EXPECT_EQ(Params([] { QuibAnalyticsGame::LevelStart(3, 1); }), (V{"missionID='3'", "missionAttempt=1"}));
  EXPECT_EQ(received[0].quibAnalyticsEventType, svc::QuibAnalyticsEventType::Level);
  EXPECT_EQ(received[0].eventType, svc::QuibLevelEventType::Start);
  EXPECT_EQ(Params([] { QuibAnalyticsGame::LevelComplete(4, 2, 0, {}, "", std::nullopt, "duel", "", 0); }),
            (V{"missionID='4'", "missionAttempt=2", "userScore=0", "missionProgress=0", "missionType='duel'"}));
  EXPECT_EQ(received[0].eventType, svc::QuibLevelEventType::Complete);
  // A reward passed as std::any stays wrapped: the 7 inside shows as "obj", not as 7.
  EXPECT_EQ(Params([] { QuibAnalyticsGame::LevelComplete(1, 1, std::nullopt, std::any(7)); }),
            (V{"missionID='1'", "missionAttempt=1", "reward=obj"}));
  // The parameters follow the builder's order, not that of the arguments: progress is passed last,
  // yet stands right after the score.
  EXPECT_EQ(Params([] { QuibAnalyticsGame::LevelFail(5, 1, 40, "a", "b", "c", "d", 3); }),
            (V{"missionID='5'", "missionAttempt=1", "userScore=40", "missionProgress=3", "levelCollection1='a'",
               "levelCollection2='b'", "missionType='c'", "missionName='d'"}));
  EXPECT_EQ(received[0].eventType, svc::QuibLevelEventType::Fail);
  EXPECT_EQ(Params([] { QuibAnalyticsGame::LevelRestart(-2, 0); }), (V{"missionID='-2'", "missionAttempt=0"}));
  EXPECT_EQ(received[0].eventType, svc::QuibLevelEventType::Restart);
}

// Unlike the level events, these keep a required value that is missing: a message of nullopt is
// sent as a null and shows as "-".
TEST_F(Builders, LogAndCustomEvents) {
  using svc::CustomEvents;
  using svc::QuibAnalyticsLogEvents;
  EXPECT_EQ(Params([] { QuibAnalyticsLogEvents::DebugEvent(std::nullopt); }), (V{"message=-"}));
  EXPECT_EQ(received[0].quibAnalyticsEventType, svc::QuibAnalyticsEventType::Debug);
  EXPECT_EQ(Params([] { QuibAnalyticsLogEvents::ErrorEvent(QuibAnalyticsLogEvents::EventType::Critical, "down"); }),
            (V{"message='down'", "errorType=#5"}));
  // The error type is stored as an enumeration, yet can be read as its number.
  EXPECT_EQ(received[0].TryGetParam<int>("errorType"), 5);
  EXPECT_EQ(Params([] { CustomEvents::FunnelEvent(2); }), (V{"funnelStep=2"}));
  EXPECT_EQ(received[0].quibAnalyticsEventType, svc::QuibAnalyticsEventType::Funnel);
  // An empty label that is given is kept here, whereas the level events leave empty texts out. The
  // shorter call above shows that arguments not passed add nothing.
  EXPECT_EQ(Params([] { CustomEvents::FunnelEvent(2, "", 9, 0); }),
            (V{"funnelStep=2", "funnelLabel=''", "funnelValue=9", "missionID=0"}));
  EXPECT_EQ(Params([] { CustomEvents::PredictionResult(std::nullopt, std::nullopt, {}, {}); }),
            (V{"modelName=-", "modelVersion=-", "modelInput=-", "modelOutput=-"}));
  EXPECT_EQ(received[0].quibAnalyticsEventType, svc::QuibAnalyticsEventType::ML);
  EXPECT_EQ(Params([] { CustomEvents::AbCohort("colours", "B"); }),
            (V{"experimentName='colours'", "experimentCohort='B'"}));
  EXPECT_EQ(received[0].quibAnalyticsEventType, svc::QuibAnalyticsEventType::ABTest);
}

// Runs a table of ad builders and compares format, event and parameters for each. There are more
// rows than the twenty events because some builders appear again with other argument types or with
// nothing.
TEST_F(Builders, TheTwentyAdEvents) {
  using F = svc::QuibAdFormat;
  using E = svc::QuibAnalyticsAdEventType;
  using R = svc::QuibAnalyticsAdErrorType;
  // One row: `name` only labels a failure, `call` runs the builder, and the rest is what the
  // delivered event must hold.
  struct Case {
    const char* name;
    std::function<void()> call;
    F format;
    E event;
    V params;
  };
  // An omitted provider becomes 'unknown', and a load failure that takes no placement sends
  // 'no_placement'. A nullopt passed on purpose stays a null, as in "BannerShow with nothing". An
  // omitted mission is sent as a null too, not left out. Start reports the same event as Show, and
  // End the same as Hide. The order differs between builders: RewardVideoClick puts the provider
  // before the mission, RewardVideoShow after it. The level 5'000'000'000 does not fit in 32 bits,
  // so it checks that wide numbers are not cut, while a uint16_t 7 still shows as 7.
  const std::vector<Case> cases = {
      {"BannerLoad",
       [] { QuibAnalyticsAd::BannerLoad("top"); },
       F::Banner,
       E::Loaded,
       {"placement='top'", "adProvider='unknown'"}},
      {"BannerLoadFail",
       [] { QuibAnalyticsAd::BannerLoadFail("net", R::NoFill); },
       F::Banner,
       E::LoadFail,
       {"placement='no_placement'", "adErrorType=#3", "adProvider='net'"}},
      {"BannerShow",
       [] { QuibAnalyticsAd::BannerShow("top", "net"); },
       F::Banner,
       E::Show,
       {"placement='top'", "adProvider='net'"}},
      {"BannerShow with nothing",
       [] { QuibAnalyticsAd::BannerShow(std::nullopt, std::nullopt); },
       F::Banner,
       E::Show,
       {"placement=-", "adProvider=-"}},
      {"BannerShowFail",
       [] { QuibAnalyticsAd::BannerShowFail("top", "net", R::Offline); },
       F::Banner,
       E::ShowFail,
       {"placement='top'", "adProvider='net'", "adErrorType=#2"}},
      {"BannerHide", [] { QuibAnalyticsAd::BannerHide("top"); }, F::Banner, E::Hide, {"placement='top'"}},
      {"InterstitialLoad",
       [] { QuibAnalyticsAd::InterstitialLoad("end", "net", 4); },
       F::Interstitial,
       E::Loaded,
       {"placement='end'", "missionID=4", "adProvider='net'"}},
      {"InterstitialLoadFail",
       [] { QuibAnalyticsAd::InterstitialLoadFail("net"); },
       F::Interstitial,
       E::LoadFail,
       {"placement='no_placement'", "missionID=-", "adProvider='net'", "adErrorType=#0"}},
      {"InterstitialShow",
       [] { QuibAnalyticsAd::InterstitialShow("end", "net", std::string("4")); },
       F::Interstitial,
       E::Show,
       {"placement='end'", "missionID='4'", "adProvider='net'"}},
      {"InterstitialShow with a text level",
       [] { QuibAnalyticsAd::InterstitialShow("end", "net", "four"); },
       F::Interstitial,
       E::Show,
       {"placement='end'", "missionID='four'", "adProvider='net'"}},
      {"InterstitialShowFail",
       [] { QuibAnalyticsAd::InterstitialShowFail("end", "net", 4, R::Unknown); },
       F::Interstitial,
       E::ShowFail,
       {"placement='end'", "missionID=4", "adProvider='net'", "adErrorType=#1"}},
      {"InterstitialStart",
       [] { QuibAnalyticsAd::InterstitialStart("end", "net", std::string("4")); },
       F::Interstitial,
       E::Show,
       {"placement='end'", "missionID='4'", "adProvider='net'"}},
      {"InterstitialEnd",
       [] { QuibAnalyticsAd::InterstitialEnd("end"); },
       F::Interstitial,
       E::Hide,
       {"placement='end'", "missionID=-", "adProvider='unknown'"}},
      {"InterstitialClick",
       [] { QuibAnalyticsAd::InterstitialClick("end", "net", 1); },
       F::Interstitial,
       E::Clicked,
       {"placement='end'", "missionID=1", "adProvider='net'"}},
      {"RewardVideoLoad",
       [] { QuibAnalyticsAd::RewardVideoLoad("shop", "net", 2); },
       F::RewardedVideo,
       E::Loaded,
       {"placement='shop'", "missionID=2", "adProvider='net'"}},
      {"RewardVideoLoadFail",
       [] { QuibAnalyticsAd::RewardVideoLoadFail("net", 2, R::UnableToPrecache); },
       F::RewardedVideo,
       E::LoadFail,
       {"placement='no_placement'", "missionID=2", "adProvider='net'", "adErrorType=#6"}},
      {"RewardVideoShow",
       [] { QuibAnalyticsAd::RewardVideoShow("shop", "net", 2); },
       F::RewardedVideo,
       E::Show,
       {"placement='shop'", "missionID=2", "adProvider='net'"}},
      {"RewardVideoShowFail",
       [] { QuibAnalyticsAd::RewardVideoShowFail("shop", "net", R::InternalError, 2); },
       F::RewardedVideo,
       E::ShowFail,
       {"placement='shop'", "missionID=2", "adProvider='net'", "adErrorType=#4"}},
      {"RewardVideoStart",
       [] { QuibAnalyticsAd::RewardVideoStart("shop", "net", 2); },
       F::RewardedVideo,
       E::Show,
       {"placement='shop'", "missionID=2", "adProvider='net'"}},
      {"RewardVideoEnd",
       [] { QuibAnalyticsAd::RewardVideoEnd("shop", "net", 2); },
       F::RewardedVideo,
       E::Hide,
       {"placement='shop'", "missionID=2", "adProvider='net'"}},
      {"RewardVideoClick",
       [] { QuibAnalyticsAd::RewardVideoClick("shop", "net", 2); },
       F::RewardedVideo,
       E::Clicked,
       {"placement='shop'", "adProvider='net'", "missionID=2"}},
      {"RewardVideoCollect",
       [] { QuibAnalyticsAd::RewardVideoCollect("shop"); },
       F::RewardedVideo,
       E::RewardRecieved,
       {"placement='shop'", "missionID=-", "reward=-"}},
      {"RewardVideoCollect with a text reward and a wide level",
       [] { QuibAnalyticsAd::RewardVideoCollect("shop", "coins", 5'000'000'000LL); },
       F::RewardedVideo,
       E::RewardRecieved,
       {"placement='shop'", "missionID=5000000000", "reward='coins'"}},
      {"RewardVideoCollect with numbers of other widths",
       [] { QuibAnalyticsAd::RewardVideoCollect("shop", 2.5, std::uint16_t{7}); },
       F::RewardedVideo,
       E::RewardRecieved,
       {"placement='shop'", "missionID=7", "reward=2.500000"}},
      {"RewardVideoCollect with a float reward",
       [] { QuibAnalyticsAd::RewardVideoCollect("shop", 0.5f, 3u); },
       F::RewardedVideo,
       E::RewardRecieved,
       {"placement='shop'", "missionID=3", "reward=0.500000"}},
  };
  // `c.name` goes with each check because the rows share these lines and a failure would not tell
  // which row it came from.
  for (const Case& c : cases) {
    EXPECT_EQ(Params(c.call), c.params) << c.name;
    // Ends the test when nothing was delivered, since the next checks read received[0].
    ASSERT_FALSE(received.empty()) << c.name;
    EXPECT_EQ(received[0].quibAnalyticsEventType, svc::QuibAnalyticsEventType::Ad) << c.name;
    EXPECT_EQ(received[0].quibAnalyticsAdType, c.format) << c.name;
    EXPECT_EQ(received[0].quibAnalyticsAdEventType, c.event) << c.name;
  }
}

// The builders do not let a subscriber's exception reach the caller, though LogEvent called
// directly does. The failure goes to the scheduler's handler instead, so game code that sends an
// event is not interrupted.
TEST_F(Builders, AFailingSubscriberGoesToTheReportOfUnobservedFailures) {
  int reported = 0;
  // Set before the builder is called, so that the failure finds the counting handler in place.
  run.engine.scheduler().unobservedHandler = [&](std::exception_ptr) { ++reported; };
  QuibAnalytics::OnLogEvent().Subscribe([](QuibGameEvent) { throw std::runtime_error("subscriber"); });
  EXPECT_NO_THROW(svc::QuibAnalyticsGame::LevelStart(1, 1));
  // The frames give the scheduler its chance to report. Two of them run but the count must be 1: a
  // failure is reported once, not again on each frame.
  run.engine.RunFrames(2);
  EXPECT_EQ(reported, 1);
}

}  // namespace
