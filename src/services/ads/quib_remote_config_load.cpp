/*
 * Runs the interstitial cool-down and ties remote configuration to the ad-mediation service.
 * OnCreate picks up the settings asset and applies the configuration; OnEnable subscribes to the
 * ad events and to later configuration updates, which come back through SetValues. An update that
 * allows ads starts the service, after which the ad events keep the next interstitial loading.
 * OnLateFrame counts the time down and ShowInterstitialAdsAfterEndLevel tests it, both through one
 * atomic value kept in the engine's state.
 */
#include "services/ads/quib_remote_config_load.h"

#include "core/base/quib_log.h"
#include "core/settings/json_asset_reader.h"
#include "core/settings/quib_game_settings_cloud.h"
#include "core/startup/quib_loader.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "platform/services/services.h"

namespace svc {
namespace {

constexpr std::string_view kTag = "[QuibAds] ";

plat::AdMediation& Ads() { return plat::Services::Current().adMediation(); }

void Say(const std::string& text) { eng::Log::Info("{}{}", kTag, text); }

}  // namespace

// Only the default cool-down is read, with the class's own 40 as the fallback. Ads stay off and
// the service unstarted until SetValues changes that.
std::shared_ptr<RemoteSettings> RemoteSettings::LoadFromFile(const std::filesystem::path& file) {
  core::JsonAssetReader in(file);
  auto settings = std::make_shared<RemoteSettings>();
  settings->name = "RemoteSettings";
  settings->_defaultCooldown = in.Float("defaultCooldown", settings->_defaultCooldown);
  in.Finish();
  return settings;
}

// The timer type is local to this function, so other code reaches the value only through this
// accessor. It starts at 40, so no interstitial follows a level in the first 40 game seconds
// unless SetCurrentTime lowers it.
std::atomic<float>& QuibRemoteConfigLoad::CurrentTime() {
  struct Timer {
    std::atomic<float> value{_defaultAdTime};
  };
  return eng::engine().State<Timer>().value;
}

// Separate from _isEnabledAds: that flag comes from remote configuration and lets the service
// start, while this switch is what ShowInterstitialAdsAfterEndLevel asks.
bool& QuibRemoteConfigLoad::AdsShowEnabled() {
  struct Switch {
    bool value = false;
  };
  return eng::engine().State<Switch>().value;
}

void QuibRemoteConfigLoad::RegisterAtStartup() {
  core::QuibLoader::Lists().SystemsInitializeFuncListFirstPriority.Add([] { InstantiateSingleton(true); });
}

void QuibRemoteConfigLoad::OnCreate() {
  QuibSingleton::OnCreate();
  auto all = eng::engine().resources().LoadAll<RemoteSettings>();
  // With several assets loaded, the first one is used and the rest are ignored.
  if (!all.empty()) _remoteSettings = all.front();
  if (!_remoteSettings) {
    eng::Log::Warning("{}no ad settings asset: interstitials are off", kTag);
    return;
  }
  // Configuration may have arrived before this object existed, so the present origin is applied at
  // once. For Default, SetValues returns without a change.
  SetValues(plat::Services::Current().remoteConfig().origin());
}

void QuibRemoteConfigLoad::OnEnable() {
  QuibSingleton::OnEnable();
  if (!_remoteSettings) return;
  // The handlers keep a bare pointer to this object, so OnDisable has to take them back before the
  // object goes.
  auto* self = this;
  plat::AdMediationEvents events;
  events.sdkInitializationCompleted = [self] { self->IronSourceEventsOnonSdkInitializationCompletedEvent(); };
  events.interstitialReady = [self] { self->InterstitialAdReadyEvent(); };
  events.interstitialLoadFailed = [self](const plat::AdError& e) { self->InterstitialAdLoadFailedEvent(e); };
  events.interstitialShowSucceeded = [self] { self->InterstitialAdShowSucceededEvent(); };
  events.interstitialShowFailed = [self](const plat::AdError& e) { self->InterstitialAdShowFailedEvent(e); };
  events.interstitialClicked = [self] { self->InterstitialAdClickedEvent(); };
  events.interstitialOpened = [self] { self->InterstitialAdOpenedEvent(); };
  events.interstitialClosed = [self] { self->InterstitialAdClosedEvent(); };
  events.rewardedVideoClosed = [self] { self->CheckTimerInterstitialAdsAfterRewardAds(); };
  Ads().SetEvents(std::move(events));
  configSubscription_ = core::QuibGameSettingsCloud::ConfigUpdated().Subscribe(
      *this, [self](plat::ConfigOrigin origin) { self->SetValues(origin); });
}

void QuibRemoteConfigLoad::OnDisable() {
  if (configSubscription_) core::QuibGameSettingsCloud::ConfigUpdated().Unsubscribe(configSubscription_);
  // Zero stands for no subscription, so a second OnDisable does not unsubscribe again.
  configSubscription_ = 0;
  if (_remoteSettings) Ads().SetEvents({});
}

void QuibRemoteConfigLoad::SetValues(plat::ConfigOrigin configOrigin) {
  if (configOrigin == plat::ConfigOrigin::Default || !_remoteSettings) return;
  auto* cloud = core::QuibGameSettingsCloud::Instance();
  if (!cloud) return;
  float old = _remoteSettings->_defaultCooldown;
  float value = cloud->GetFloat("CooldownAdsShow", old);
  // The cool-down is only ever raised here, and the running wait grows by the same amount. With 40
  // stored, 60 from the cloud and 12 seconds left, the default becomes 60 and the time left 32; a
  // cloud value of 30 changes neither.
  if (old < value) {
    _remoteSettings->_defaultCooldown = value;
    float now = CurrentTime().load();
    // A failed exchange puts the fresh time into now, so the sum is made anew and a change from
    // another thread is not lost.
    while (!CurrentTime().compare_exchange_weak(now, now + (value - old))) {
    }
  }
  _remoteSettings->_isEnabledAds = cloud->GetBool("AdsShow", false);
  std::string key = cloud->GetString("IronSourceAndroidId", "");
  // Logs only whether a key came, which keeps the key itself out of the log.
  eng::Log::Info("{}ad network key read from remote configuration ({})", kTag, key.empty() ? "empty" : "given");
  // One start-up at a time: an update during the start-up's wait must not start the service twice.
  if (_remoteSettings->_isEnabledAds && !_remoteSettings->_initIronSource && !startingSdk_) StartSdk(std::move(key));
}

eng::Task<> QuibRemoteConfigLoad::StartSdk(std::string key) {
  startingSdk_ = true;
  try {
    co_await eng::Seconds{0.1};
    Ads().Init(key);
    Ads().SetPluginVersion("7.2.1-ri");
    Ads().LoadInterstitial();
    // Marked only after the calls above went through. If one throws, this stays false and
    // startingSdk_ is still cleared below, so the next configuration update can try again.
    if (_remoteSettings) _remoteSettings->_initIronSource = true;
  } catch (...) {
    core::QuibLog::LogException(std::current_exception());
  }
  startingSdk_ = false;
}

void QuibRemoteConfigLoad::OnLateFrame() {
  float step = eng::engine().time().delta();
  float now = CurrentTime().load();
  // Nothing stops the count at zero: it runs on into negative numbers, which the test for showing
  // an ad relies on.
  while (!CurrentTime().compare_exchange_weak(now, now - step)) {
  }
  // After the exchange now still holds the time before the step, so this copy equals the value
  // just stored. Decisions are made on CurrentTime, not on the copy.
  if (_remoteSettings) _remoteSettings->_cooldownAds = now - step;
}

void QuibRemoteConfigLoad::OnPause(bool paused) {
  eng::Log::Info("<QuibLog> OnApplicationPause = {}", paused ? "True" : "False");
  if (_remoteSettings && _remoteSettings->_isEnabledAds) Ads().OnApplicationPause(paused);
}

void QuibRemoteConfigLoad::ShowInterstitialAdsAfterEndLevel() {
  if (!AdsShowEnabled()) return;
  eng::Log::Info("ShowInterstitialAdsAfterEndLevel:Starting...{} {}", CurrentTime().load(),
                 Ads().IsInterstitialReady() ? "True" : "False");
  // The time must be below zero; exactly 0 still waits.
  if (CurrentTime().load() < 0 && Ads().IsInterstitialReady()) {
    // The wait restarts before the ad is shown, so another call while it is on screen finds the
    // time above zero.
    CurrentTime().store(_remoteSettings ? _remoteSettings->_defaultCooldown : _defaultAdTime);
    Ads().ShowInterstitial();
  }
}

void QuibRemoteConfigLoad::CheckTimerInterstitialAdsAfterRewardAds() {
  eng::Log::Info("<QuibLog> Check Timer Interstitial Ads After Reward Ads ");
  // May run on the ad service's thread: one atomic step against the frame's count-down.
  float now = CurrentTime().load();
  // Keeps an interstitial from following a reward ad closely: -5 becomes 5 and 9 becomes 19, while
  // 10 or more stays. A failed exchange rereads the time, so the limit is tested again on the new
  // value.
  while (now < 10 && !CurrentTime().compare_exchange_weak(now, now + 10)) {
  }
}

// Failures are logged inside, because the event handlers drop the returned task.
eng::Task<> QuibRemoteConfigLoad::LoadAfter(double seconds) {
  try {
    // The event may come on the ad service's thread, and game time is kept on the main one.
    co_await eng::SwitchToMainThread{};
    co_await eng::Seconds{seconds};
    Ads().LoadInterstitial();
  } catch (...) {
    core::QuibLog::LogException(std::current_exception());
  }
}

eng::Task<> QuibRemoteConfigLoad::LoadNext() {
  try {
    co_await eng::SwitchToMainThread{};
    Ads().LoadInterstitial();
    co_await eng::NextFrame();
  } catch (...) {
    core::QuibLog::LogException(std::current_exception());
  }
}

void QuibRemoteConfigLoad::IronSourceEventsOnonSdkInitializationCompletedEvent() { LoadAfter(0.1); }
void QuibRemoteConfigLoad::InterstitialAdReadyEvent() { Say("I got InterstitialAdReadyEvent"); }
void QuibRemoteConfigLoad::InterstitialAdLoadFailedEvent(const plat::AdError& error) {
  Say("I got InterstitialAdLoadFailedEvent, code: " + std::to_string(error.code) +
      ", description : " + error.description);
  // A load that fails again comes back here, so the attempts repeat about every ten seconds until
  // one succeeds.
  LoadAfter(10);
}
void QuibRemoteConfigLoad::InterstitialAdShowSucceededEvent() { Say("I got InterstitialAdShowSucceededEvent"); }
void QuibRemoteConfigLoad::InterstitialAdShowFailedEvent(const plat::AdError& error) {
  Say("I got InterstitialAdShowFailedEvent, code :  " + std::to_string(error.code) +
      ", description : " + error.description);
}
void QuibRemoteConfigLoad::InterstitialAdClickedEvent() { Say("I got InterstitialAdClickedEvent"); }
void QuibRemoteConfigLoad::InterstitialAdOpenedEvent() { Say("I got InterstitialAdOpenedEvent"); }
void QuibRemoteConfigLoad::InterstitialAdClosedEvent() {
  Say("I got InterstitialAdClosedEvent");
  // The closed interstitial is used up, so the next is requested without a delay.
  LoadNext();
}

}  // namespace svc

namespace svc {

void QuibAdAnalytics::RegisterAtStartup() {
  core::QuibLoader::Lists().AfterAnalyticsInitializeFuncList.Add([] {});
}

}  // namespace svc
