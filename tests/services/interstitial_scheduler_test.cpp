#include <gtest/gtest.h>

#include <thread>

#include "core/settings/quib_game_settings_cloud.h"
#include "platform/services/services.h"
#include "services/ads/quib_remote_config_load.h"
#include "support/engine_run.h"

namespace {

using svc::QuibRemoteConfigLoad;

/// Remote configuration holding fixed values.
class FixedConfig : public plat::RemoteConfig {
 public:
  void FetchConfigs(const nlohmann::json&, const nlohmann::json&) override {}
  int SubscribeFetchCompleted(FetchCompleted) override { return 1; }
  void UnsubscribeFetchCompleted(int) override {}
  plat::ConfigOrigin origin() const override { return plat::ConfigOrigin::Remote; }
  std::string GetString(const std::string& k, const std::string& d) const override {
    return values.contains(k) && values[k].is_string() ? values[k].get<std::string>() : d;
  }
  bool GetBool(const std::string& k, bool d) const override {
    return values.contains(k) && values[k].is_boolean() ? values[k].get<bool>() : d;
  }
  float GetFloat(const std::string& k, float d) const override {
    return values.contains(k) && values[k].is_number() ? values[k].get<float>() : d;
  }
  int GetInt(const std::string&, int d) const override { return d; }
  long long GetLong(const std::string&, long long d) const override { return d; }
  std::string GetJson(const std::string&, const std::string& d) const override { return d; }
  bool HasKey(const std::string& k) const override { return values.contains(k); }
  std::vector<std::string> GetKeys() const override { return {}; }
  nlohmann::json values = nlohmann::json::object();
};

class Scheduler : public ::testing::Test {
 protected:
  Scheduler() {
    auto config = std::make_unique<FixedConfig>();
    config->values = {{"AdsShow", true}, {"CooldownAdsShow", 50.0}, {"IronSourceAndroidId", "very-secret-key"}};
    plat::Services::Current().SetRemoteConfig(std::move(config));
    auto ads = std::make_unique<plat::LocalAdMediation>();
    this->ads = ads.get();
    plat::Services::Current().SetAdMediation(std::move(ads));
    run.Open();
  }
  void WithAsset() { run.engine.resources().Add("RemoteSettings", settings); }
  test::EngineRun run;
  std::shared_ptr<svc::RemoteSettings> settings = std::make_shared<svc::RemoteSettings>();
  plat::LocalAdMediation* ads = nullptr;
};

TEST_F(Scheduler, WithoutItsAssetItLogsOnceAndDoesNothing) {
  QuibRemoteConfigLoad::InstantiateSingleton(true);
  QuibRemoteConfigLoad::SetAdsShowEnabled(true);
  run.engine.RunFor(60);
  QuibRemoteConfigLoad::Instance()->ShowInterstitialAdsAfterEndLevel();
  EXPECT_EQ(run.log.warnings.size(), 1u);
  EXPECT_FALSE(ads->started);
  EXPECT_EQ(ads->shows, 0);
}

TEST_F(Scheduler, StartsTheServiceKeepsOneLoadedAndShowsOnlyWithItsSwitchOn) {
  WithAsset();
  QuibRemoteConfigLoad::InstantiateSingleton(true);
  EXPECT_EQ(settings->_defaultCooldown, 50);
  EXPECT_FLOAT_EQ(QuibRemoteConfigLoad::currentTime(), 50);  // 40 raised by the difference
  run.engine.RunFor(0.5);
  EXPECT_TRUE(ads->started && ads->keyGiven && settings->_initIronSource);
  EXPECT_EQ(ads->pluginVersion, "7.2.1-ri");
  EXPECT_TRUE(ads->IsInterstitialReady());
  run.engine.RunFor(51);
  EXPECT_LT(QuibRemoteConfigLoad::currentTime(), 0);
  QuibRemoteConfigLoad::Instance()->ShowInterstitialAdsAfterEndLevel();
  EXPECT_EQ(ads->shows, 0) << "the show switch is off in the shipped game";
  QuibRemoteConfigLoad::SetAdsShowEnabled(true);
  QuibRemoteConfigLoad::Instance()->ShowInterstitialAdsAfterEndLevel();
  EXPECT_EQ(ads->shows, 1);
  EXPECT_FLOAT_EQ(QuibRemoteConfigLoad::currentTime(), 50);
  int loads = ads->loads;
  run.engine.RunFrames(4);
  EXPECT_GT(ads->loads, loads) << "the next one is loaded after the close";
  for (const auto& lines : {run.log.infos, run.log.warnings, run.log.errors})
    for (const auto& line : lines) EXPECT_EQ(line.find("very-secret-key"), std::string::npos) << line;
}

TEST_F(Scheduler, ARewardedVideoLeavesAtLeastTenSeconds) {
  WithAsset();
  QuibRemoteConfigLoad::InstantiateSingleton(true);
  for (auto [before, after] : {std::pair{5.f, 15.f}, {-3.f, 7.f}, {12.f, 12.f}}) {
    QuibRemoteConfigLoad::SetCurrentTime(before);
    QuibRemoteConfigLoad::Instance()->CheckTimerInterstitialAdsAfterRewardAds();
    EXPECT_FLOAT_EQ(QuibRemoteConfigLoad::currentTime(), after);
  }
}

class ThreadsScheduler : public Scheduler {};

TEST_F(ThreadsScheduler, TheRewardedHandlerOnAnotherThreadMeetsTheFrameCountDown) {
  WithAsset();
  QuibRemoteConfigLoad::InstantiateSingleton(true);
  QuibRemoteConfigLoad::SetCurrentTime(-100);
  auto* scheduler = QuibRemoteConfigLoad::Instance();
  std::thread sdk([scheduler] {
    for (int i = 0; i < 200; ++i) scheduler->CheckTimerInterstitialAdsAfterRewardAds();
  });
  for (int frame = 0; frame < 200; ++frame) run.engine.Frame();
  sdk.join();
  // At least one handler found the timer below 10 and raised it.
  EXPECT_GT(QuibRemoteConfigLoad::currentTime(), -100 + 10 - 200.f / 60 - 1);
}

}  // namespace
