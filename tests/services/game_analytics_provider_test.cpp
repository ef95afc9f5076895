#include "services/analytics/game_analytics_provider.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/settings/quib_game_settings.h"
#include "services/analytics/quib_analytics.h"
#include "services/analytics/quib_analytics_ad.h"
#include "services/analytics/quib_analytics_application.h"
#include "services/analytics/quib_analytics_game.h"
#include "services/analytics/quib_analytics_log_events.h"
#include "support/engine_run.h"

namespace {

using svc::GameAnalyticsProvider;
using svc::QuibGameAnalyticsWrapper;

class GameAnalyticsTest : public ::testing::Test {
 protected:
  GameAnalyticsTest() : run(Config()) {
    so->gameAnalyticsEnabled = true;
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
  EXPECT_EQ(lines[3]["noAdReason"], 0);
  EXPECT_EQ(lines[4]["action"], 0);
  EXPECT_FALSE(lines[4].contains("noAdReason"));
  EXPECT_EQ(lines[5]["name"], "hello");
  EXPECT_EQ(lines[6]["severity"], 3);
  EXPECT_EQ(lines[6]["fields"]["message"], "bad");
  EXPECT_EQ(lines[6]["fields"]["errorType"], "Warning");
  EXPECT_TRUE(lines[6]["fields"].contains("sequenceId"));
}

TEST_F(GameAnalyticsTest, ASwitchedOffProviderKeepsNothing) {
  so->gameAnalyticsEnabled = false;
  GameAnalyticsProvider provider;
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
  QuibGameAnalyticsWrapper::Disable();
  svc::QuibAnalyticsGame::LevelStart(2, 1);
  EXPECT_EQ(Lines().size(), 1u);  // only the start
}

TEST_F(GameAnalyticsTest, TheFileStaysBounded) {
  GameAnalyticsProvider provider;
  provider.Initialize(true, *core::QuibGameSettings::Instance());
  for (int i = 0; i < 8000; ++i) svc::QuibAnalyticsLogEvents::DebugEvent("a message of some length to fill the file");
  auto file = folder.path() / "services" / "game_analytics.jsonl";
  EXPECT_LE(std::filesystem::file_size(file), 512u * 1024u);
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".1"));
}

}  // namespace
