/*
 * Checks the social network and attribution providers by the JSON lines each writes to its own
 * file, and how the analytics application handles a provider that cannot start. The fixture
 * switches both on in the settings, opens an engine on a temporary folder and creates the settings
 * and analytics singletons. A test then starts a provider and raises events or runs frames. The
 * social network needs frames to finish starting and drops events until then, while the
 * attribution service has written its start line without any further frame.
 */
#include "services/analytics/social_providers.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/settings/quib_game_settings.h"
#include "platform/services/social_services.h"
#include "services/analytics/game_analytics_provider.h"
#include "services/analytics/quib_analytics.h"
#include "services/analytics/quib_analytics_application.h"
#include "services/analytics/quib_analytics_game.h"
#include "support/engine_run.h"
#include "support/log_capture.h"

namespace {

// folder and so are declared before run because Config() reads folder while run is being built.
// The settings object is shared with the resources, so switches changed later in a test still
// count.
class SocialProviders : public ::testing::Test {
 protected:
  SocialProviders() : run(Config()) {
    so->facebookEnabled = true;
    so->appsFlayerEnabled = true;
    so->appsFlayerDevKey = "secret-dev-key";
    so->appsFlayerAppID = "id123";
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
  // Read in file order, so that comparing objects also compares the order of their keys.
  std::vector<nlohmann::ordered_json> Lines(const char* name) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(folder.path() / "services" / name);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
  }
  test::TempDir folder;
  std::shared_ptr<core::QuibGameSettingsSo> so = std::make_shared<core::QuibGameSettingsSo>();
  test::EngineRun run;
};

TEST_F(SocialProviders, LevelEventsBecomeLevelAchievedOnceTheNetworkHasStarted) {
  QuibFacebookAnalyticsProvider provider;
  provider.Initialize(true, *core::QuibGameSettings::Instance());
  svc::QuibAnalyticsGame::LevelStart(1, 1);  // before the start completes: not sent, not kept
  // The start completes within these frames, not inside Initialize; inited() becomes true only
  // then.
  run.engine.RunFrames(2);
  ASSERT_TRUE(QuibFacebookAnalyticsProvider::inited());
  svc::QuibAnalyticsGame::LevelComplete(3, 1);
  svc::QuibAnalyticsGame::LevelFail(4, 1);
  svc::QuibAnalyticsGame::LevelRestart(5, 1);
  auto lines = Lines("social.jsonl");
  // Two lines from the start and one for each of the three later level events. An event kept from
  // before the start would make it 6.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0]["locale"], "en_US");
  EXPECT_EQ(lines[1]["event"], "activate");
  EXPECT_EQ(lines[2]["name"], "fb_mobile_level_achieved");
  EXPECT_EQ(lines[2]["parameters"],
            (nlohmann::ordered_json{
                {"fb_level", "3"}, {"fb_success", 1}, {"fb_num_items", 0}, {"fb_description", "Level Complete"}}));
  // A failed level uses the same event with success 0, whereas a restart is neither success nor
  // failure, so its parameters below hold no fb_success at all.
  EXPECT_EQ(lines[3]["parameters"]["fb_success"], 0);
  EXPECT_EQ(lines[4]["parameters"], (nlohmann::ordered_json{{"fb_level", "5"}, {"fb_description", "Level Restart"}}));
}

TEST_F(SocialProviders, SwitchedOffProvidersStartNothing) {
  so->facebookEnabled = false;
  so->appsFlayerEnabled = false;
  QuibFacebookAnalyticsProvider social;
  QuibAppsFlayer attribution;
  social.Initialize(true, *core::QuibGameSettings::Instance());
  attribution.Initialize(true, *core::QuibGameSettings::Instance());
  // Gives a start that needs frames the time to show itself, so the checks below do not pass
  // merely by being early.
  run.engine.RunFrames(2);
  EXPECT_FALSE(QuibFacebookAnalyticsProvider::inited());
  // The folder is missing altogether, which shows that neither provider wrote a start line.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "services"));
}

// A provider that finds no framework settings fails its start, and the analytics
// application logs that failure.
TEST_F(SocialProviders, WithoutTheSettingsAssetEachProvidersStartIsLogged) {
  struct Case {
    const char* name;
    std::shared_ptr<svc::IAnalyticsProvider> provider;
  };
  const std::vector<Case> cases = {
      {"game analytics", std::make_shared<svc::GameAnalyticsProvider>()},
      {"social network", std::make_shared<QuibFacebookAnalyticsProvider>()},
      {"attribution", std::make_shared<QuibAppsFlayer>()},
  };
  // Removes the settings from the singleton but leaves the singleton itself, so each provider gets
  // a settings object that holds nothing.
  core::QuibGameSettings::Instance()->quibGameSettingsSo = nullptr;
  for (const Case& c : cases) {
    // A new capture for each case makes the count of 1 belong to that provider alone. Initialize
    // has to return normally as well, or the later cases would not run.
    test::LogCapture log;
    svc::QuibAnalyticsApplication::Initialize(true, {c.provider});
    EXPECT_EQ(log.errors.size(), 1u) << c.name << ": " << ::testing::PrintToString(log.errors);
    EXPECT_TRUE(log.ErrorContains("\"QuibGameSettings\" are not loaded")) << c.name;
  }
  run.engine.RunFrames(2);
  EXPECT_FALSE(QuibFacebookAnalyticsProvider::inited());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "services"));
}

TEST_F(SocialProviders, TheAttributionServiceStartsWithoutWritingItsKey) {
  QuibAppsFlayer attribution;
  attribution.Initialize(true, *core::QuibGameSettings::Instance());
  // Calls the handler directly in place of an answer from the service, which adds the second line.
  attribution.onConversionDataSuccess("organic");
  auto lines = Lines("attribution.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["appId"], "id123");
  // The file records merely that a key was given, not the key.
  EXPECT_EQ(lines[0]["devKeyGiven"], true);
  EXPECT_EQ(lines[1]["method"], "didReceiveConversionData");
  std::ifstream in(folder.path() / "services" / "attribution.jsonl");
  // Searches the raw text instead of parsed fields, so the key would be found under any name and
  // in any line.
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(all.find("secret-dev-key"), std::string::npos);
  auto* object = run.engine.FindObjectOfType<plat::Attribution>();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->object().name(), "QuibAppsFlayer");
}

}  // namespace
