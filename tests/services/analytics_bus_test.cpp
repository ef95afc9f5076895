/*
 * Checks how an analytics event travels from LogEvent to its subscribers and how the application
 * object adds events of its own. Each event gets three stamps in its parameter map, then goes to
 * the subscribers in turn, and the sequence number moves on once they have all returned. Typed
 * reads of the parameters are tested on a bare event without an engine. The remaining tests drive
 * simulated time to check the heartbeat and the stored time in app. The bus is reached through
 * static calls, yet the tests expect numbering to begin at 0 each time, so the fixtures open an
 * engine run and create the application before they subscribe.
 */
#include <gtest/gtest.h>

#include "services/analytics/event_param.h"
#include "services/analytics/quib_analytics.h"
#include "services/analytics/quib_analytics_application.h"
#include "support/engine_run.h"

namespace {

using svc::QuibAnalytics;
using svc::QuibGameEvent;

// The clock returns the captured moment on every call and does not advance with the frames, which
// makes the timestamp text exact.
eng::EngineConfig AtWallTime(std::chrono::system_clock::time_point now) {
  eng::EngineConfig config;
  config.wallClock = [now] { return now; };
  return config;
}

// Collects each delivered event. `received` is declared before `run` and therefore destroyed after
// it, so the subscriber's target is still there while the engine is torn down.
class AnalyticsBus : public ::testing::Test {
 protected:
  AnalyticsBus() {
    run.Open();
    svc::QuibAnalyticsApplication::InstantiateSingleton(true);
    QuibAnalytics::OnLogEvent().Subscribe([this](QuibGameEvent event) { received.push_back(event); });
  }
  std::vector<QuibGameEvent> received;
  // 2 March 2025, five seconds after midnight UTC.
  test::EngineRun run{AtWallTime(std::chrono::sys_days(std::chrono::year(2025) / 3 / 2) + std::chrono::seconds(5))};
};

TEST_F(AnalyticsBus, StampsEveryEventAndNumbersThemInOrder) {
  QuibGameEvent bare;
  QuibAnalytics::LogEvent(bare);
  EXPECT_EQ(bare.EventParams, nullptr);  // the caller's record keeps no map
  auto kept = std::make_shared<svc::EventParamMap>();
  QuibGameEvent withMap;
  withMap.EventParams = kept;
  QuibAnalytics::LogEvent(withMap);
  ASSERT_EQ(received.size(), 2u);
  // The map was created by the call, so it holds the three stamps and nothing else.
  EXPECT_EQ(received[0].EventParams->size(), 3u);
  EXPECT_EQ(received[0].TryGetParam<int>(svc::EventParam::SequenceId), 0);
  EXPECT_EQ(received[1].TryGetParam<int>(svc::EventParam::SequenceId), 1);
  EXPECT_EQ(received[0].TryGetParam<std::string>(svc::EventParam::TimeInApp), "0");
  // The month comes first: 2 March is written 03/02.
  EXPECT_EQ(received[0].TryGetParam<std::string>(svc::EventParam::Timestamp), "03/02/2025 00:00:05");
  EXPECT_TRUE(kept->Contains(svc::EventParam::Timestamp));  // the producer's map holds the stamps
}

// The first call leaves its stamps in the shared map, so the second cannot add them again and
// throws. That happens before delivery: one event was received, and the counter stays at 1.
TEST_F(AnalyticsBus, LoggingOneMapTwiceFailsAndKeepsTheNumber) {
  QuibGameEvent event;
  event.EventParams = std::make_shared<svc::EventParamMap>();
  QuibAnalytics::LogEvent(event);
  EXPECT_THROW(QuibAnalytics::LogEvent(event), std::invalid_argument);
  EXPECT_EQ(QuibAnalytics::sequenceIndex(), 1);
  EXPECT_EQ(received.size(), 1u);
}

// Subscribers run in the order they subscribed. The fixture's own gets the event, the second
// throws, the third is not reached, and the exception comes out of LogEvent. The number stays 0
// because it only moves on after a full delivery.
TEST_F(AnalyticsBus, AFailingSubscriberStopsTheRestAndTheNumber) {
  QuibAnalytics::OnLogEvent().Subscribe([](QuibGameEvent) { throw std::runtime_error("provider failed"); });
  int after = 0;
  QuibAnalytics::OnLogEvent().Subscribe([&](QuibGameEvent) { ++after; });
  EXPECT_THROW(QuibAnalytics::LogEvent({}), std::runtime_error);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(received.size(), 1u);
  EXPECT_EQ(QuibAnalytics::sequenceIndex(), 0);
}

TEST(QuibGameEvent, TypedReadsFollowTheStoredType) {
  QuibGameEvent event;
  event.EventParams = std::make_shared<svc::EventParamMap>();
  auto& params = *event.EventParams;
  params.Add("count", 7);
  params.Add("text", std::string("12"));
  params.Add("severity", svc::QuibLogEventType::Warning);
  params.Add("nothing", nullptr);
  params.Add("ratio", 0.5f);
  QuibGameEvent copy = event;  // shares the map
  EXPECT_EQ(copy.TryGetParam<int>("count"), 7);
  EXPECT_EQ(copy.TryGetParam<std::string>("text"), "12");
  // A wrong type throws, even where the text "12" could be parsed as a number. Enumerations and
  // ints do convert to each other, as the next reads show.
  EXPECT_THROW(copy.TryGetParam<int>("text"), svc::InvalidParamCast);
  EXPECT_EQ(copy.TryGetParam<int>("severity"), 3);
  EXPECT_EQ(copy.TryGetParam<svc::QuibLogEventType>("severity"), svc::QuibLogEventType::Warning);
  EXPECT_EQ(copy.TryGetParam<svc::QuibLogEventType>("count"), static_cast<svc::QuibLogEventType>(7));
  // A stored null is not an absent key: reading it as int throws, and only a type that can be
  // empty accepts it. An absent key gives the type's default instead, 0 or an empty text.
  EXPECT_THROW(copy.TryGetParam<int>("nothing"), svc::InvalidParamCast);
  EXPECT_EQ(copy.TryGetParam<std::optional<float>>("nothing"), std::nullopt);
  EXPECT_EQ(copy.TryGetParam<std::optional<float>>("ratio"), 0.5f);
  EXPECT_EQ(copy.TryGetParam<int>("absent"), 0);
  EXPECT_EQ(copy.TryGetParam<std::string>("absent"), "");
  EXPECT_FALSE(copy.TryGetParam<std::any>("nothing").has_value());
  EXPECT_EQ(std::any_cast<int>(copy.TryGetParam<std::any>("count")), 7);
}

// Records only the kind of each event, which is enough to count heartbeats among the others.
class AnalyticsApplication : public ::testing::Test {
 protected:
  AnalyticsApplication() {
    run.Open();
    svc::QuibAnalyticsApplication::InstantiateSingleton(true);
    application = svc::QuibAnalyticsApplication::Instance();
    QuibAnalytics::OnLogEvent().Subscribe(
        [this](QuibGameEvent event) { kinds.push_back(event.quibAnalyticsEventType); });
  }
  int Heartbeats() const {
    return static_cast<int>(std::count(kinds.begin(), kinds.end(), svc::QuibAnalyticsEventType::Heartbeat));
  }
  std::vector<svc::QuibAnalyticsEventType> kinds;
  test::EngineRun run;
  svc::QuibAnalyticsApplication* application = nullptr;
};

// The wait is 60 seconds: 59.9 is too short, and 0.15 more makes 60.05. The next falls due near
// 120, between 119.85 and 120.1. After the resume the 50 seconds already waited no longer count,
// so 30 gives nothing and 30.1 more, 60.1 in all, gives the third.
TEST_F(AnalyticsApplication, AHeartbeatFollowsSixtySecondsWithoutEvents) {
  run.engine.RunFor(59.9);
  EXPECT_EQ(Heartbeats(), 0);
  run.engine.RunFor(0.15);
  EXPECT_EQ(Heartbeats(), 1);
  run.engine.RunFor(59.8);
  EXPECT_EQ(Heartbeats(), 1);
  run.engine.RunFor(0.25);
  EXPECT_EQ(Heartbeats(), 2);
  run.engine.RunFor(50);
  run.engine.SetPaused(true);
  run.engine.SetPaused(false);  // the wait starts again from the resume
  run.engine.RunFor(30);
  EXPECT_EQ(Heartbeats(), 2);
  run.engine.RunFor(30.1);
  EXPECT_EQ(Heartbeats(), 3);
  // The wait follows scaled time: at scale 0 even 120 seconds bring no heartbeat.
  run.engine.time().SetScale(0);
  run.engine.RunFor(120);
  EXPECT_EQ(Heartbeats(), 3);
}

TEST_F(AnalyticsApplication, OnceStartedEveryEventPostponesTheHeartbeat) {
  struct Failing : svc::IAnalyticsProvider {
    void Initialize(bool, eng::Component&) override { throw std::runtime_error("provider down"); }
  };
  struct Counting : svc::IAnalyticsProvider {
    void Initialize(bool consent, eng::Component&) override { started += consent; }
    int started = 0;
  };
  auto counting = std::make_shared<Counting>();
  // The failing provider comes first on purpose: its exception is logged, the next provider is
  // still started, and the one Application event is still sent.
  svc::QuibAnalyticsApplication::Initialize(true, {std::make_shared<Failing>(), counting});
  EXPECT_EQ(counting->started, 1);
  EXPECT_TRUE(run.log.ErrorContains("provider down"));
  EXPECT_EQ(kinds, std::vector<svc::QuibAnalyticsEventType>{svc::QuibAnalyticsEventType::Application});
  run.engine.RunFor(50);
  // This event at 50 seconds restarts the wait, so nothing is due at 100; the heartbeat comes by
  // 110.1, which is 60.1 after the event.
  QuibAnalytics::LogEvent({});
  run.engine.RunFor(50);
  EXPECT_EQ(Heartbeats(), 0);
  run.engine.RunFor(10.1);
  EXPECT_EQ(Heartbeats(), 1);
}

// Frames of a quarter second add up exactly, so the halves are exact.
TEST(AnalyticsTime, RoundsHalfToEvenStoresOnPauseAndReloadsOnEnable) {
  // 50 frames make 12.5 seconds and round to 12, 54 make 13.5 and round to 14, 10 make 2.5 and
  // round to 2. Rounding halves up would give 13 and 3.
  for (auto [frames, expected] : {std::pair{50, 12}, {54, 14}, {10, 2}}) {
    eng::EngineConfig config;
    config.simulatedFrameSeconds = 0.25;
    test::EngineRun run(config);
    run.Open();
    svc::QuibAnalyticsApplication::InstantiateSingleton(true);
    auto* application = svc::QuibAnalyticsApplication::Instance();
    run.engine.RunFrames(frames);
    EXPECT_EQ(application->GetTotalTimeInApp(), expected);
    run.engine.SetPaused(true);
    // Pausing writes the rounded total; the fallback -1 would reveal a key that was never stored.
    EXPECT_EQ(run.stored->GetInt(svc::QuibAnalyticsApplication::TimeInAppKey, -1), expected);
    run.engine.SetPaused(false);
    application->SetEnabled(false);
    application->SetEnabled(true);
    EXPECT_EQ(application->timeInApp(), static_cast<float>(expected));  // the fraction is dropped
  }
}

}  // namespace
