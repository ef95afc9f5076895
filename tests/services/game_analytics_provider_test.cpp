/*
 * Drives the game analytics provider with analytics events and checks the JSON lines it leaves in
 * a file, where a start line comes first and each sent event adds one line. The fixture opens an
 * engine on a temporary folder; a test then builds a provider, starts it directly or through the
 * analytics application, and raises events through the static svc classes. The wrapper behind the
 * provider holds static state: it queues until a start succeeds, then sends at once, and once
 * disabled keeps nothing. The other tests cover how event parameters are read by type and how
 * large the file may grow.
 */
#include "services/analytics/game_analytics_provider.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

#include "core/settings/quib_game_settings.h"
#include "engine/scene/template.h"
#include "services/analytics/quib_analytics.h"
#include "services/analytics/quib_analytics_ad.h"
#include "services/analytics/quib_analytics_application.h"
#include "services/analytics/quib_analytics_game.h"
#include "services/analytics/quib_analytics_log_events.h"
#include "support/engine_run.h"
#include "support/log_capture.h"

namespace {

using svc::GameAnalyticsProvider;
using svc::QuibGameAnalyticsWrapper;

// run is declared last because its initialiser calls Config(), which reads folder, so folder must
// already be built. Being last, it is also destroyed first, while folder and so still exist.
class GameAnalyticsTest : public ::testing::Test {
 protected:
  GameAnalyticsTest() : run(Config()) {
    // The resources hold the same settings object as so, which lets a test change a switch or the
    // template after this constructor and still have Initialize see the change.
    so->gameAnalyticsEnabled = true;
    so->gameAnalyticsPrefab = std::make_shared<eng::Template>(
        "GameAnalyticsSdk", [](eng::SceneObject& root) { root.AddComponent<plat::GameAnalytics>(); });
    so->quibAnalyticsEnabled = true;
    run.engine.resources().Add("QuibGameSettings", so);
    run.Open();
    core::QuibGameSettings::InstantiateSingleton(true);
    svc::QuibAnalyticsApplication::InstantiateSingleton(true);
    run.engine.Frame();
  }
  eng::EngineConfig Config() {
    eng::EngineConfig config;
    config.dataDir = folder.path();
    return config;
  }
  // Reads the whole file again on each call, so a test can compare the count before and after an
  // event. A file that does not exist yet fails the first getline and gives an empty list; a line
  // that is not valid JSON throws and fails the test.
  std::vector<nlohmann::json> Lines() {
    std::vector<nlohmann::json> lines;
    std::ifstream in(folder.path() / "services" / "game_analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  test::TempDir folder;
  std::shared_ptr<core::QuibGameSettingsSo> so = std::make_shared<core::QuibGameSettingsSo>();
  test::EngineRun run;
};

TEST_F(GameAnalyticsTest, QueuedEventsGoOutInOrderAtTheStartAndLaterOnesAtOnce) {
  GameAnalyticsProvider provider;
  // The provider exists but has not started, so the two level events wait in the queue. The funnel
  // and cohort events that follow are not queued, which is why the count below is 2 and not 4.
  svc::QuibAnalyticsGame::LevelComplete(3, 1);
  svc::QuibAnalyticsGame::LevelRestart(4, 1);
  svc::CustomEvents::FunnelEvent(1);
  svc::CustomEvents::AbCohort("a", "b");
  EXPECT_EQ(QuibGameAnalyticsWrapper::queued(), 2u);
  provider.Initialize(true, *core::QuibGameSettings::Instance());
  svc::QuibAnalyticsAd::InterstitialLoadFail("net");
  svc::QuibAnalyticsAd::BannerHide("top");
  svc::QuibAnalyticsLogEvents::DebugEvent("hello");
  svc::QuibAnalyticsLogEvents::ErrorEvent(svc::QuibLogEventType::Warning, "bad");
  auto lines = Lines();
  // One start line, the two queued level events in the order they were raised, then the four
  // events raised after the start: 1 + 2 + 4 = 7.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0]["event"], "start");
  EXPECT_EQ(lines[1]["status"], 2);
  EXPECT_EQ(lines[1]["progression01"], "3");
  EXPECT_EQ(lines[1]["progression02"], "");
  EXPECT_EQ(lines[1]["score"], 0);
  EXPECT_EQ(lines[2]["status"], 0);
  EXPECT_EQ(lines[3]["action"], 3);
  EXPECT_EQ(lines[3]["type"], 4);
  EXPECT_EQ(lines[3]["placement"], "no_placement");
  // A failed load carries a reason even when none is known, as 0. Hiding a banner is no failure,
  // so its line must lack the key altogether rather than hold 0.
  EXPECT_EQ(lines[3]["noAdReason"], 0);
  EXPECT_EQ(lines[4]["action"], 0);
  EXPECT_FALSE(lines[4].contains("noAdReason"));
  EXPECT_EQ(lines[5]["name"], "hello");
  EXPECT_EQ(lines[6]["severity"], 3);
  EXPECT_EQ(lines[6]["fields"]["message"], "bad");
  EXPECT_EQ(lines[6]["fields"]["errorType"], "Warning");
  EXPECT_TRUE(lines[6]["fields"].contains("sequenceId"));
}

// The service's object comes from the settings' template, is named for the service and
// outlives the scene that was active when it started.
TEST_F(GameAnalyticsTest, TheServiceObjectComesFromItsTemplateAndOutlivesTheActiveScene) {
  GameAnalyticsProvider provider;
  provider.Initialize(true, *core::QuibGameSettings::Instance());
  auto services = run.engine.FindObjectsOfType<plat::GameAnalytics>();
  ASSERT_EQ(services.size(), 1u);
  EXPECT_EQ(services[0]->object().name(), "GameAnalytics");
  EXPECT_EQ(&services[0]->object().scene(), &run.engine.scenes().persistent());
}

// An empty template is a failed start: the analytics application logs it, and the wrapper
// goes on queueing for a start that may still come.
TEST_F(GameAnalyticsTest, AnEmptyTemplateFailsTheStartAndTheWrapperKeepsQueueing) {
  so->gameAnalyticsPrefab = nullptr;
  test::LogCapture log;
  // Goes through the application instead of calling the provider directly, because it is the
  // application that turns the failed start into a logged error.
  svc::QuibAnalyticsApplication::Initialize(true, {std::make_shared<GameAnalyticsProvider>()});
  EXPECT_TRUE(log.ErrorContains("gameAnalyticsPrefab")) << ::testing::PrintToString(log.errors);
  EXPECT_FALSE(QuibGameAnalyticsWrapper::isInitialized());
  // A failed start must stay distinct from a switched-off service: if it set the disabled state,
  // the level event below would be discarded and the queue would stay at 0.
  EXPECT_FALSE(QuibGameAnalyticsWrapper::isDisabled());
  svc::QuibAnalyticsGame::LevelStart(1, 1);
  EXPECT_EQ(QuibGameAnalyticsWrapper::queued(), 1u);
  EXPECT_EQ(run.engine.FindObjectOfType<plat::GameAnalytics>(), nullptr);
}

// The failure reason and the severity read as their enumeration or its number; a value of
// another type drops the event. A placement or provider stored as nothing goes out as "unknown".
TEST_F(GameAnalyticsTest, AdAndErrorParametersAreReadByType) {
  using svc::EventParam;
  using svc::QuibAnalyticsEventType;
  using Adds = std::function<void(svc::EventParamMap&)>;
  // Builds the event by hand instead of through the static helpers, so that a parameter can be
  // stored with a type those helpers would not use. The map is made before adds runs, since adds
  // writes straight into it.
  auto event = [](QuibAnalyticsEventType kind, svc::QuibAnalyticsAdEventType adEvent, const Adds& adds) {
    svc::QuibGameEvent e;
    e.quibAnalyticsEventType = kind;
    e.quibAnalyticsAdType = svc::QuibAdFormat::Interstitial;
    e.quibAnalyticsAdEventType = adEvent;
    e.EventParams = std::make_shared<svc::EventParamMap>();
    adds(*e.EventParams);
    return e;
  };
  auto showFail = [&](const Adds& adds) {
    return event(QuibAnalyticsEventType::Ad, svc::QuibAnalyticsAdEventType::ShowFail, adds);
  };
  auto error = [&](const Adds& adds) {
    return event(QuibAnalyticsEventType::Error, svc::QuibAnalyticsAdEventType::Undefined, adds);
  };
  struct Case {
    const char* name;
    svc::QuibGameEvent event;
    std::optional<nlohmann::json> sent;  // the keys the line must hold; none when dropped
  };
  const std::vector<Case> cases = {
      {"reason as its enumeration",
       showFail([](auto& p) { p.Add(EventParam::ADErrorType, svc::QuibAnalyticsAdErrorType::NoFill); }),
       nlohmann::json{{"noAdReason", 3}}},
      {"reason as its number", showFail([](auto& p) { p.Add(EventParam::ADErrorType, 3); }),
       nlohmann::json{{"noAdReason", 3}}},
      {"reason as text", showFail([](auto& p) { p.Add(EventParam::ADErrorType, "3"); }), std::nullopt},
      {"reason as another enumeration",
       showFail([](auto& p) { p.Add(EventParam::ADErrorType, svc::QuibLogEventType::Info); }), std::nullopt},
      {"reason stored as nothing", showFail([](auto& p) { p.Add(EventParam::ADErrorType, nullptr); }), std::nullopt},
      {"placement and provider stored as nothing", showFail([](auto& p) {
         // Two ways to store nothing, a null pointer and an empty optional, must read alike. No
         // reason is added in this case, and that gives 0, whereas a reason stored as nothing
         // drops the whole event.
         p.Add(EventParam::ADPlacement, nullptr);
         p.Add(EventParam::ADProvider, std::optional<std::string>());
       }),
       nlohmann::json{{"placement", "unknown"}, {"sdkName", "unknown"}, {"noAdReason", 0}}},
      {"severity as its enumeration",
       error([](auto& p) { p.Add(EventParam::ErrorType, svc::QuibLogEventType::Critical); }),
       nlohmann::json{{"severity", 5}}},
      {"severity as its number", error([](auto& p) { p.Add(EventParam::ErrorType, 4); }),
       nlohmann::json{{"severity", 4}}},
      {"severity as text", error([](auto& p) { p.Add(EventParam::ErrorType, "Error"); }), std::nullopt},
      {"severity as a number with a point", error([](auto& p) { p.Add(EventParam::ErrorType, 4.0f); }), std::nullopt},
  };
  GameAnalyticsProvider provider;
  provider.Initialize(true, *core::QuibGameSettings::Instance());
  for (const Case& c : cases) {
    // Counting from the current length keeps the cases independent of each other: a sent event
    // must add exactly one line, a dropped one none.
    std::size_t before = Lines().size();
    svc::QuibAnalytics::LogEvent(c.event);
    auto lines = Lines();
    // Stops the test on a wrong count, because lines.back() below would then be the line of an
    // earlier event.
    ASSERT_EQ(lines.size(), before + (c.sent ? 1 : 0)) << c.name;
    if (!c.sent) continue;
    // Only the keys named by the case are compared, so the line may hold further fields.
    for (const auto& [key, value] : c.sent->items()) EXPECT_EQ(lines.back()[key], value) << c.name << ": " << key;
  }
}

TEST_F(GameAnalyticsTest, ASwitchedOffProviderKeepsNothing) {
  so->gameAnalyticsEnabled = false;
  GameAnalyticsProvider provider;
  // One event comes before the start and one after it. The start must discard what was already
  // waiting, and the disabled wrapper must not queue the later one, so the count ends at 0.
  svc::QuibAnalyticsGame::LevelStart(1, 1);
  provider.Initialize(true, *core::QuibGameSettings::Instance());
  EXPECT_TRUE(QuibGameAnalyticsWrapper::isDisabled());
  svc::QuibAnalyticsGame::LevelStart(2, 1);
  EXPECT_EQ(QuibGameAnalyticsWrapper::queued(), 0u);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(GameAnalyticsTest, AfterDisableNothingIsSentEvenOnceStarted) {
  GameAnalyticsProvider provider;
  provider.Initialize(true, *core::QuibGameSettings::Instance());
  // Disabling also has to work on a service that is already running, not just in place of a start.
  QuibGameAnalyticsWrapper::Disable();
  svc::QuibAnalyticsGame::LevelStart(2, 1);
  EXPECT_EQ(Lines().size(), 1u);  // only the start
}

TEST_F(GameAnalyticsTest, TheFileStaysBounded) {
  GameAnalyticsProvider provider;
  provider.Initialize(true, *core::QuibGameSettings::Instance());
  // The message alone is 41 bytes, or 328,000 for all rounds, which is below the limit of 524,288.
  // The limit is passed because of the JSON around it: 66 bytes a line are enough over 8000 lines.
  for (int i = 0; i < 8000; ++i) svc::QuibAnalyticsLogEvents::DebugEvent("a message of some length to fill the file");
  auto file = folder.path() / "services" / "game_analytics.jsonl";
  EXPECT_LE(std::filesystem::file_size(file), 512u * 1024u);
  // Shows that the limit was really reached and a second file was made; a short file alone would
  // pass the size check without proving anything.
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".1"));
}

}  // namespace
