/*
 * Checks when the interstitial scheduler starts the ad service, loads an ad, shows it and moves
 * its countdown. The fixture replaces remote configuration and ad mediation with test classes
 * before the engine opens; a test then registers the settings asset, creates the scheduler
 * singleton and runs simulated time. A show needs the switch on, a loaded ad and a timer below
 * zero, and it sets the timer back to the cooldown. The last tests call handlers from a second
 * thread, where the work must reach the main thread and no change of the timer may be lost.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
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
  // Drops the handler, so no fetch ever reports back here; a test that wants an update calls
  // SetValues itself.
  int SubscribeFetchCompleted(FetchCompleted) override { return 1; }
  void UnsubscribeFetchCompleted(int) override {}
  plat::ConfigOrigin origin() const override { return plat::ConfigOrigin::Remote; }
  std::string GetString(const std::string& k, const std::string& d) const override {
    // contains has to come first, because reading a missing key of a const JSON object with [] is
    // undefined. A value of another type counts as missing and gives the default.
    return values.contains(k) && values[k].is_string() ? values[k].get<std::string>() : d;
  }
  bool GetBool(const std::string& k, bool d) const override {
    return values.contains(k) && values[k].is_boolean() ? values[k].get<bool>() : d;
  }
  float GetFloat(const std::string& k, float d) const override {
    // is_number also accepts whole numbers, so 50 and 50.0 both give 50.
    return values.contains(k) && values[k].is_number() ? values[k].get<float>() : d;
  }
  // Gives the default even for a key that is present in values, as do GetLong and GetJson; a value
  // has to be read as text, bool or float to get through.
  int GetInt(const std::string&, int d) const override { return d; }
  long long GetLong(const std::string&, long long d) const override { return d; }
  std::string GetJson(const std::string&, const std::string& d) const override { return d; }
  bool HasKey(const std::string& k) const override { return values.contains(k); }
  std::vector<std::string> GetKeys() const override { return {}; }
  nlohmann::json values = nlohmann::json::object();
};

/// Ad mediation whose events the test may also raise itself, from any thread, and whose
/// start-up may fail.
class RaisedAds : public plat::LocalAdMediation {
 public:
  void Init(const std::string& appKey) override {
    // Counted before the throw, so that failed attempts show up in the number too.
    ++attempts;
    if (failInit) throw std::runtime_error("no network");
    LocalAdMediation::Init(appKey);
  }
  int attempts = 0;
  bool failInit = false;
  void SetEvents(plat::AdMediationEvents handlers) override {
    // The copy has to be taken before the move below, which leaves handlers without usable
    // content.
    events = handlers;
    LocalAdMediation::SetEvents(std::move(handlers));
  }
  plat::AdMediationEvents events;
};

// Services owns the mediation and ads is just a view of it, taken before the unique_ptr is moved
// away. Both replacements are in place before run.Open().
class Scheduler : public ::testing::Test {
 protected:
  explicit Scheduler(eng::EngineConfig engineConfig = {}) : run(std::move(engineConfig)) {
    auto config = std::make_unique<FixedConfig>();
    config->values = {{"AdsShow", true}, {"CooldownAdsShow", 50.0}, {"IronSourceAndroidId", "very-secret-key"}};
    plat::Services::Current().SetRemoteConfig(std::move(config));
    auto ads = std::make_unique<RaisedAds>();
    this->ads = ads.get();
    plat::Services::Current().SetAdMediation(std::move(ads));
    run.Open();
  }
  // Must be called before the singleton is created, since the scheduler looks for its asset when
  // it wakes.
  void WithAsset() { run.engine.resources().Add("RemoteSettings", settings); }
  test::EngineRun run;
  std::shared_ptr<svc::RemoteSettings> settings = std::make_shared<svc::RemoteSettings>();
  RaisedAds* ads = nullptr;
};

TEST_F(Scheduler, WithoutItsAssetItLogsOnceAndDoesNothing) {
  QuibRemoteConfigLoad::InstantiateSingleton(true);
  QuibRemoteConfigLoad::SetAdsShowEnabled(true);
  // Sixty seconds is longer than the 50 s cooldown, so a scheduler that counted down regardless
  // would be ready to show by now. The single warning also proves that it does not complain on
  // each frame.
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
  // Leaves room for the start-up, which waits 100 ms before it calls Init.
  run.engine.RunFor(0.5);
  EXPECT_TRUE(ads->started && ads->keyGiven && settings->_initIronSource);
  EXPECT_EQ(ads->pluginVersion, "7.2.1-ri");
  EXPECT_TRUE(ads->IsInterstitialReady());
  // With the 0.5 s above, 51.5 s have passed on a 50 s timer, which leaves it near -1.5.
  run.engine.RunFor(51);
  EXPECT_LT(QuibRemoteConfigLoad::currentTime(), 0);
  QuibRemoteConfigLoad::Instance()->ShowInterstitialAdsAfterEndLevel();
  EXPECT_EQ(ads->shows, 0) << "the show switch is off in the shipped game";
  QuibRemoteConfigLoad::SetAdsShowEnabled(true);
  QuibRemoteConfigLoad::Instance()->ShowInterstitialAdsAfterEndLevel();
  EXPECT_EQ(ads->shows, 1);
  // No frame has run since the show, so the timer is still exactly the full cooldown.
  EXPECT_FLOAT_EQ(QuibRemoteConfigLoad::currentTime(), 50);
  int loads = ads->loads;
  run.engine.RunFrames(4);
  EXPECT_GT(ads->loads, loads) << "the next one is loaded after the close";
  for (const auto& lines : {run.log.infos, run.log.warnings, run.log.errors})
    for (const auto& line : lines) EXPECT_EQ(line.find("very-secret-key"), std::string::npos) << line;
}

TEST_F(Scheduler, OnlyATimerBelowZeroShowsAndEveryRequestIsLogged) {
  WithAsset();
  QuibRemoteConfigLoad::InstantiateSingleton(true);
  run.engine.RunFor(0.5);
  ASSERT_TRUE(ads->IsInterstitialReady());
  QuibRemoteConfigLoad::SetAdsShowEnabled(true);
  auto* scheduler = QuibRemoteConfigLoad::Instance();
  // Zero is the edge case: the timer has to be strictly below it, so this request is refused and
  // the one at -0.1 shows.
  QuibRemoteConfigLoad::SetCurrentTime(0);
  scheduler->ShowInterstitialAdsAfterEndLevel();
  EXPECT_EQ(ads->shows, 0);
  QuibRemoteConfigLoad::SetCurrentTime(-0.1f);
  scheduler->ShowInterstitialAdsAfterEndLevel();
  EXPECT_EQ(ads->shows, 1);
  EXPECT_FLOAT_EQ(QuibRemoteConfigLoad::currentTime(), 50);
  std::vector<std::string> requests;
  for (const auto& line : run.log.infos)
    if (line.starts_with("ShowInterstitialAdsAfterEndLevel")) requests.push_back(line);
  // The refused request is logged as well, and each line holds the timer as it was before the
  // call, so the second reads -0.1 and not 50.
  EXPECT_EQ(requests, (std::vector<std::string>{"ShowInterstitialAdsAfterEndLevel:Starting...0 True",
                                                "ShowInterstitialAdsAfterEndLevel:Starting...-0.1 True"}));
}

TEST_F(Scheduler, OneStartUpAtATimeAndAFailedOneIsTriedAgainAtTheNextUpdate) {
  WithAsset();
  ads->failInit = true;
  QuibRemoteConfigLoad::InstantiateSingleton(true);  // the wake applies what is held
  auto* scheduler = QuibRemoteConfigLoad::Instance();
  // A start-up is already waiting, so this update must not begin a second one; otherwise attempts
  // would be 2 below.
  scheduler->SetValues(plat::ConfigOrigin::Remote);  // within the start-up's 100 ms
  run.engine.RunFor(0.5);
  EXPECT_EQ(ads->attempts, 1);
  EXPECT_FALSE(settings->_initIronSource);
  EXPECT_EQ(std::count(run.log.errors.begin(), run.log.errors.end(), "exception: no network"), 1);

  ads->failInit = false;
  // The first update finds the service not started and tries again, which makes 2 attempts. The
  // second finds _initIronSource set and leaves it alone.
  for (int update = 0; update < 2; ++update) {
    scheduler->SetValues(plat::ConfigOrigin::Remote);
    run.engine.RunFor(0.5);
  }
  EXPECT_EQ(ads->attempts, 2) << "started once it worked, and then no more";
  EXPECT_TRUE(settings->_initIronSource);
}

TEST_F(Scheduler, ARewardedVideoLeavesAtLeastTenSeconds) {
  WithAsset();
  QuibRemoteConfigLoad::InstantiateSingleton(true);
  // A timer below 10 gets 10 added, so 5 becomes 15 and -3 becomes 7, while 12 stays as it is. No
  // frame runs in between, so the countdown does not blur the values.
  for (auto [before, after] : {std::pair{5.f, 15.f}, {-3.f, 7.f}, {12.f, 12.f}}) {
    QuibRemoteConfigLoad::SetCurrentTime(before);
    QuibRemoteConfigLoad::Instance()->CheckTimerInterstitialAdsAfterRewardAds();
    EXPECT_FLOAT_EQ(QuibRemoteConfigLoad::currentTime(), after);
  }
}

TEST_F(Scheduler, ThePauseIsLoggedAndForwardedOnlyWhileAdsAreAllowed) {
  WithAsset();
  QuibRemoteConfigLoad::InstantiateSingleton(true);
  auto* scheduler = QuibRemoteConfigLoad::Instance();
  scheduler->OnPause(true);
  EXPECT_TRUE(ads->paused);
  // Turned off between the two calls: both are logged, but the mediation keeps the paused state
  // from the first.
  settings->_isEnabledAds = false;
  scheduler->OnPause(false);
  EXPECT_TRUE(ads->paused) << "not forwarded while ads are off";
  std::vector<std::string> pauses;
  for (const auto& line : run.log.infos)
    if (line.find("OnApplicationPause") != std::string::npos) pauses.push_back(line);
  EXPECT_EQ(pauses,
            (std::vector<std::string>{"<QuibLog> OnApplicationPause = True", "<QuibLog> OnApplicationPause = False"}));
}

// Adds nothing to the fixture; the name gives the tests with a second thread a suite that a filter
// such as ThreadsScheduler* can pick out.
class ThreadsScheduler : public Scheduler {};

TEST_F(ThreadsScheduler, EventsOnTheServiceThreadLoadAgainOnTheMainThread) {
  WithAsset();
  QuibRemoteConfigLoad::InstantiateSingleton(true);
  run.engine.RunFor(0.5);
  ASSERT_TRUE(ads->IsInterstitialReady());
  const int loads = ads->loads;
  // The handlers are copied into the thread, which then shares no handler object with the main
  // thread.
  std::thread sdk([events = ads->events] {
    events.interstitialReady();
    events.interstitialLoadFailed({3, "no fill"});
    events.interstitialOpened();
    events.interstitialClosed();
    events.sdkInitializationCompleted();
    events.rewardedVideoClosed();
  });
  for (int frame = 0; frame < 30; ++frame) run.engine.Frame();
  sdk.join();
  // The thread may finish after the last of the 30 frames, so more frames are needed to carry out
  // what it left for the main thread.
  run.engine.RunFor(0.5);
  EXPECT_EQ(ads->loads, loads + 2) << "after the close and after the start-up report";
  run.engine.RunFor(10);
  EXPECT_EQ(ads->loads, loads + 3) << "the failed load is tried again 10 s later";
  EXPECT_NE(std::find(run.log.infos.begin(), run.log.infos.end(),
                      "[QuibAds] I got InterstitialAdLoadFailedEvent, code: 3, description : no fill"),
            run.log.infos.end());
}

/// Frames of 1/64 s, so that every sum of the timer is exact in a float.
class ThreadsSchedulerInExactSteps : public Scheduler {
 protected:
  ThreadsSchedulerInExactSteps() : Scheduler(Config()) {}
  // Static because it is called for the base class's argument, before this object's base exists.
  static eng::EngineConfig Config() {
    eng::EngineConfig config;
    config.simulatedFrameSeconds = 1.0 / 64;
    return config;
  }
};

TEST_F(ThreadsSchedulerInExactSteps, TheRewardedHandlerOnAnotherThreadMeetsTheFrameCountDown) {
  WithAsset();
  QuibRemoteConfigLoad::InstantiateSingleton(true);
  // Low enough that every handler finds the timer below 10 and adds 10 to it.
  constexpr int kMostHandlers = 19000;
  // This is -190,100. Floats between 131,072 and 262,144 in size are spaced 1/64 apart, so steps
  // of 10 and of 1/64 both stay exact. Even after all 19,000 handlers the timer is at most -100,
  // still below 10.
  const float start = -10.f * kMostHandlers - 100;
  QuibRemoteConfigLoad::SetCurrentTime(start);
  auto* scheduler = QuibRemoteConfigLoad::Instance();
  std::atomic<bool> started{false}, framesDone{false};
  int handled = 0;
  std::thread sdk([&] {
    started = true;
    // handled is a plain int because this thread alone writes it and the main thread reads it
    // after join. The flag ends the loop once the frames are done.
    for (; handled < kMostHandlers && !framesDone; ++handled) scheduler->CheckTimerInterstitialAdsAfterRewardAds();
  });
  while (!started) std::this_thread::yield();
  double counted = 0;
  for (int frame = 0; frame < 200; ++frame) {
    run.engine.Frame();
    counted += run.engine.time().delta();
  }
  framesDone = true;
  sdk.join();
  // Without a single handler call the comparison below would hold for the countdown alone and
  // prove nothing about the two threads together.
  ASSERT_GT(handled, 0);
  // Neither side's step is lost to the other's.
  EXPECT_EQ(QuibRemoteConfigLoad::currentTime(), static_cast<float>(start + 10. * handled - counted));
}

}  // namespace
