#include "platform/services/services.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/application.h"
#include "content/game/arena_data.h"
#include "content/game/version_foot.h"
#include "core/settings/quib_game_settings.h"
#include "core/ui/quib_version_show.h"
#include "engine/ui/widgets/button.h"
#include "game/match/tn_game_manager.h"
#include "game/ui/tn_game_ui.h"
#include "platform/services/game_analytics.h"
#include "platform/services/local_remote_config.h"
#include "services/ads/quib_remote_config_load.h"
#include "services/analytics/quib_analytics_ad.h"
#include "services/analytics/quib_analytics_log_events.h"
#include "support/assets.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;
using svc::QuibRemoteConfigLoad;

/// A configuration server whose answer the test sets; it counts the requests it answered.
class ConfigServer : public test::LoopbackServer {
 public:
  ConfigServer() {
    server.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      ++hits_;
      res.set_content(body_, "application/json");
    });
    Start();
  }
  void Answer(const json& value) {
    std::lock_guard lock(mutex_);
    body_ = value.dump();
  }
  int hits() {
    std::lock_guard lock(mutex_);
    return hits_;
  }

 private:
  std::mutex mutex_;
  std::string body_ = "{}";
  int hits_ = 0;
};

/// The whole application in simulated time, fetching its remote configuration from the
/// loopback server.
class ServicesApp : public ::testing::Test {
 protected:
  /// Boots with the server's address given as on the command line, or, with `assets`, with
  /// those assets and no address given.
  void Boot(eng::PlatformKind platform = eng::PlatformKind::Desktop, const std::filesystem::path& assets = {}) {
    application.reset();  // one engine at a time
    completions.clear();
    eng::EngineConfig config;
    config.dataDir = data.path();
    config.assetsDir = assets.empty() ? test::AssetsDir() : assets;
    config.platform = platform;
    app::ApplicationOptions options;
    if (assets.empty()) options.remoteConfigUrl = server.Url("/config");
    application = std::make_unique<app::Application>(config, options);
    remoteConfig().SubscribeFetchCompleted(
        [this](const plat::ConfigResponse&) { completions.push_back(engine().time().time()); });
  }

  /// Runs frames until `done` holds. The server answers on its own thread, so a fetch takes
  /// as many frames as the machine needs; the bound only stops a test that would hang.
  bool RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 100000 && !done(); ++frame) {
      engine().Frame();
      std::this_thread::yield();
    }
    return done();
  }
  /// Runs until the next fetch is asked for and then until it is answered; the time it was asked.
  double NextFetch() {
    EXPECT_TRUE(RunUntil([this] { return remoteConfig().pendingRequests() > 0; }));
    double asked = engine().time().time();
    std::size_t answered = completions.size();
    EXPECT_TRUE(RunUntil([&] { return completions.size() > answered; }));
    engine().Frame();  // the listeners of the update run on the next pass of the main thread
    return asked;
  }

  eng::Engine& engine() { return application->engine(); }
  plat::LocalRemoteConfig& remoteConfig() {
    return dynamic_cast<plat::LocalRemoteConfig&>(plat::Services::Current().remoteConfig());
  }
  plat::LocalAdMediation& ads() {
    return dynamic_cast<plat::LocalAdMediation&>(plat::Services::Current().adMediation());
  }
  std::string Label() { return engine().FindObjectOfType<core::QuibVersionShow>()->_text->text(); }
  eng::SceneObject& UpdateButton() { return *engine().FindObjectOfType<content::UpdateOffer>()->button; }
  game::TNGameManager& Manager() { return *engine().FindObjectOfType<game::TNGameUI>()->gameManager; }

  /// Plays one match to the clock's end.
  void PlayMatch() {
    if (Manager().CurrentGameState() != game::TNGameState::Lobby) {
      Manager().OpenLobby();
      engine().RunFor(1);
    }
    Manager().StartGame();
    if (Manager().CurrentGameState() == game::TNGameState::Tutorial) Manager().CompleteTutorial();
    ASSERT_TRUE(RunUntil([this] { return Manager().CurrentGameState() == game::TNGameState::LevelComplete; }));
  }

  /// The JSON lines a service wrote to services/<name> in the data folder.
  std::vector<json> Lines(const std::string& name) {
    std::vector<json> lines;
    std::ifstream in(data.path() / "services" / name);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
  }

  test::LogCapture log;
  test::TempDir data;
  ConfigServer server;
  std::vector<double> completions;
  std::unique_ptr<app::Application> application;
};

TEST_F(ServicesApp, FetchesOnceSignedInThenFortySecondsAfterEachAnswer) {
  server.Answer({{"quib.ABGroup", "B"}});
  Boot();
  EXPECT_EQ(remoteConfig().origin(), plat::ConfigOrigin::Default);
  ASSERT_TRUE(RunUntil([] { return core::QuibGameSettings::ServicesInitializedAndAuthorized(); }));
  double signedIn = engine().time().time();
  EXPECT_EQ(remoteConfig().pendingRequests(), 0);
  double first = NextFetch();
  EXPECT_LE(first - signedIn, 1 + 6 / 60.0) << "a poll a second, then five frames";
  EXPECT_EQ(server.hits(), 1);
  EXPECT_EQ(remoteConfig().origin(), plat::ConfigOrigin::Remote);
  EXPECT_EQ(Label(), "v1.0.0-B  ");

  for (int cycle = 0; cycle < 2; ++cycle) {
    double answered = completions.back();
    double asked = NextFetch();
    EXPECT_NEAR(asked - answered, 40, 0.05);
  }
  EXPECT_EQ(server.hits(), 3);
  EXPECT_EQ(completions.size(), 3u) << "every request is answered exactly once";
  EXPECT_TRUE(log.warnings.empty()) << ::testing::PrintToString(log.warnings);
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

TEST_F(ServicesApp, WithoutAnAddressGivenTheSettingsAssetNamesTheServer) {
  test::TempDir assets;
  std::filesystem::copy(test::AssetsDir(), assets.path(), std::filesystem::copy_options::recursive);
  const auto settingsFile = assets.path() / "settings" / "QuibGameSettings.json";
  json settings;
  std::ifstream(settingsFile) >> settings;
  settings["remoteConfigUrl"] = server.Url("/config");
  std::ofstream(settingsFile) << settings.dump();

  server.Answer({{"quib.ABGroup", "S"}});
  Boot(eng::PlatformKind::Desktop, assets.path());
  NextFetch();
  EXPECT_EQ(server.hits(), 1);
  EXPECT_EQ(Label(), "v1.0.0-S  ");
  application.reset();  // before its assets go
}

TEST_F(ServicesApp, ANewerVersionReachesTheLabelAndTheUpdateButton) {
  server.Answer({{"quib.version.android", "1.0.1"}});
  Boot(eng::PlatformKind::Editor);
  engine().RunFrames(30);
  EXPECT_EQ(Label(), "v1.0.0-U  ");
  EXPECT_FALSE(UpdateButton().activeSelf());

  NextFetch();
  EXPECT_EQ(Label(), "v1.0.0-U update available ");
  ASSERT_TRUE(UpdateButton().activeSelf());
  std::vector<std::string> opened;
  auto* opener = UpdateButton().GetComponent<core::QuibUpdateGameButton>();
  opener->openUrl = [&opened](std::string_view link) {
    opened.emplace_back(link);
    return true;
  };
  UpdateButton().GetComponent<eng::ui::Button>()->clicked.Raise();
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/arena/android"});

  // The store withdraws the version: the button goes at the next update.
  server.Answer({{"quib.version.android", "1.0.0"}});
  NextFetch();
  EXPECT_EQ(Label(), "v1.0.0-U  ");
  EXPECT_FALSE(UpdateButton().activeSelf());
}

TEST_F(ServicesApp, AdsShowStartsTheAdServiceOnceAndKeepsAnInterstitialLoaded) {
  const std::string key = "ad-network-key-4711";
  server.Answer({{"AdsShow", true}, {"CooldownAdsShow", 45}, {"IronSourceAndroidId", key}});
  Boot();
  auto* scheduler = QuibRemoteConfigLoad::Instance();
  ASSERT_TRUE(scheduler && scheduler->_remoteSettings) << "the ad settings come with the game";
  EXPECT_TRUE(log.warnings.empty()) << ::testing::PrintToString(log.warnings);
  NextFetch();
  engine().RunFor(0.5);
  EXPECT_EQ(ads().inits, 1);
  EXPECT_TRUE(ads().keyGiven);
  EXPECT_TRUE(ads().IsInterstitialReady());
  EXPECT_EQ(scheduler->_remoteSettings->_defaultCooldown, 45);

  // Two more updates with ads on: the service is not started again, one interstitial stays ready,
  // and a smaller cool-down leaves the default as it was.
  server.Answer({{"AdsShow", true}, {"CooldownAdsShow", 30}, {"IronSourceAndroidId", key}});
  NextFetch();
  NextFetch();
  EXPECT_EQ(scheduler->_remoteSettings->_defaultCooldown, 45);
  EXPECT_EQ(ads().inits, 1);
  EXPECT_TRUE(ads().IsInterstitialReady());

  // The timer fell below 0 long ago, but the shipped game keeps its show switch off.
  ASSERT_LT(QuibRemoteConfigLoad::currentTime(), 0);
  PlayMatch();
  EXPECT_EQ(ads().shows, 0);

  QuibRemoteConfigLoad::SetAdsShowEnabled(true);
  PlayMatch();
  EXPECT_EQ(ads().shows, 1) << "the first match end after the cool-down shows one";
  engine().RunFrames(5);
  EXPECT_TRUE(ads().IsInterstitialReady()) << "the next one is loaded after the close";
  float left = QuibRemoteConfigLoad::currentTime();
  EXPECT_GT(left, 45 - 1);
  EXPECT_LE(left, 45);

  // Within the cool-down nothing shows; 0 itself is not below it; a rewarded video adds 10.
  scheduler->ShowInterstitialAdsAfterEndLevel();
  QuibRemoteConfigLoad::SetCurrentTime(0);
  scheduler->ShowInterstitialAdsAfterEndLevel();
  EXPECT_EQ(ads().shows, 1);
  QuibRemoteConfigLoad::SetCurrentTime(3);
  scheduler->CheckTimerInterstitialAdsAfterRewardAds();
  EXPECT_FLOAT_EQ(QuibRemoteConfigLoad::currentTime(), 13);
  QuibRemoteConfigLoad::SetCurrentTime(-0.1f);
  scheduler->ShowInterstitialAdsAfterEndLevel();
  EXPECT_EQ(ads().shows, 2);
  EXPECT_FLOAT_EQ(QuibRemoteConfigLoad::currentTime(), 45);

  for (const auto* lines : {&log.infos, &log.warnings, &log.errors})
    for (const auto& line : *lines) EXPECT_EQ(line.find(key), std::string::npos) << line;
  for (const auto& entry : std::filesystem::directory_iterator(data.path() / "services")) {
    if (entry.path().filename() == "remote_config.json") continue;  // the configuration as it came
    std::ifstream in(entry.path());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find(key), std::string::npos) << entry.path();
  }
}

TEST_F(ServicesApp, ARestartWithoutTheServerStartsFromTheCache) {
  server.Answer({{"quib.ABGroup", "C"}});
  Boot();
  NextFetch();
  EXPECT_EQ(Label(), "v1.0.0-C  ");

  server.Stop();
  Boot();
  EXPECT_EQ(remoteConfig().origin(), plat::ConfigOrigin::Cached);
  engine().RunFrames(30);
  EXPECT_EQ(Label(), "v1.0.0-C  ");
  NextFetch();
  EXPECT_EQ(remoteConfig().origin(), plat::ConfigOrigin::Cached);
  EXPECT_EQ(Label(), "v1.0.0-C  ") << "the held values stay";
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find("Remote configuration not updated"), std::string::npos) << log.warnings[0];
}

TEST_F(ServicesApp, LevelHeartbeatAdAndErrorEventsReachTheServices) {
  Boot();
  engine().RunFor(2);
  // The service's object comes from the shipped template and outlives the splash it was made in.
  ASSERT_EQ(engine().scenes().Find("[Quib]SplashScreen"), nullptr);
  auto* service = engine().FindObjectOfType<plat::GameAnalytics>();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->object().name(), "GameAnalytics");
  EXPECT_EQ(&service->object().scene(), &engine().scenes().persistent());
  // A slow rival, so that the match, which nobody plays, holds a quiet minute before it ends.
  engine().FindObjectOfType<content::ArenaData>()->rivalStats.SpeedReload = 2;
  PlayMatch();
  svc::QuibAnalyticsAd::InterstitialShow("after_match", "local", 3);
  svc::QuibAnalyticsLogEvents::ErrorEvent(svc::QuibLogEventType::Error, "lost the board");
  engine().RunFor(61);  // a minute without events

  const auto lines = Lines("game_analytics.jsonl");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), json({{"event", "design"}, {"name", "Heartbeat"}}));
  std::vector<json> progression, design, ad, error;
  for (const auto& line : lines) {
    const auto event = line.at("event").get<std::string>();
    if (event == "progression") progression.push_back(line);
    if (event == "design") design.push_back(line);
    if (event == "ad") ad.push_back(line);
    if (event == "error") error.push_back(line);
  }
  ASSERT_EQ(progression.size(), 2u);
  const bool won = progression[1]["status"] == static_cast<int>(plat::GAProgressionStatus::Complete);
  EXPECT_EQ(progression[0]["status"], static_cast<int>(plat::GAProgressionStatus::Start));
  EXPECT_TRUE(won || progression[1]["status"] == static_cast<int>(plat::GAProgressionStatus::Fail));
  EXPECT_EQ(progression[0]["progression01"], "0") << "the first level";
  EXPECT_EQ(progression[1]["progression01"], "1") << "the level manager has moved on when the match ends";
  EXPECT_EQ(progression[0]["score"], 0);
  EXPECT_TRUE(progression[1].contains("score"));

  EXPECT_EQ(design.size(), 2u) << "one in the match's quiet minute, one after the error";

  ASSERT_EQ(ad.size(), 1u);
  EXPECT_EQ(ad[0]["action"], static_cast<int>(plat::GAAdAction::Show));
  EXPECT_EQ(ad[0]["type"], static_cast<int>(plat::GAAdType::Interstitial));
  EXPECT_EQ(ad[0]["placement"], "after_match");
  EXPECT_EQ(ad[0]["sdkName"], "local");

  ASSERT_EQ(error.size(), 1u);
  EXPECT_EQ(error[0]["severity"], static_cast<int>(plat::GAErrorSeverity::Error));
  EXPECT_EQ(error[0]["message"], "lost the board");

  std::vector<json> social;
  for (const auto& line : Lines("social.jsonl"))
    if (line["event"] == "app_event") social.push_back(line);
  ASSERT_EQ(social.size(), 2u);
  EXPECT_EQ(social[0]["name"], "fb_mobile_level_achieved");
  EXPECT_EQ(social[0]["parameters"], json({{"fb_level", "0"}, {"fb_description", "Level Started"}}));
  EXPECT_EQ(social[1]["parameters"]["fb_success"], won ? 1 : 0);
  auto attribution = Lines("attribution.jsonl");
  ASSERT_FALSE(attribution.empty());
  EXPECT_EQ(attribution[0]["event"], "start");
}

}  // namespace
