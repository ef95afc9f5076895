#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/quib_singleton.h"
#include "engine/scene/resources.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/remote_config.h"

namespace svc {

/// The ad settings: ads allowed, the cool-down copy, the default cool-down and whether the
/// ad-mediation service has been started. Changed in memory while the game runs.
class RemoteSettings : public eng::DataAsset {
 public:
  /// The asset as the game ships it: a JSON file holding the default cool-down.
  static std::shared_ptr<RemoteSettings> LoadFromFile(const std::filesystem::path& file);

  bool IsEnabledAds() const { return _isEnabledAds; }
  void SetStateAds(bool value) { _isEnabledAds = value; }
  float CooldownAds() const { return _cooldownAds; }
  void SetCooldown(float value) { _cooldownAds = value; }
  float DefaultCooldown() const { return _defaultCooldown; }
  void SetDefaultCooldown(float value) { _defaultCooldown = value; }
  bool InitIronSource() const { return _initIronSource; }
  void SetStateIronSource(bool value) { _initIronSource = value; }

  bool _isEnabledAds = false;
  float _cooldownAds = 0;
  float _defaultCooldown = 40;
  bool _initIronSource = false;
};

/// Decides when an interstitial may follow a match: a cool-down in game seconds, the switches
/// and key from remote configuration, one interstitial kept loaded. It shows one only while its
/// show switch is on, which the shipped game leaves off.
class QuibRemoteConfigLoad : public core::QuibSingleton<QuibRemoteConfigLoad> {
 public:
  static constexpr std::string_view kFullName = "Quib.QuibCore.Scripts.Ads.QuibRemoteConfigLoad";
  static constexpr float _defaultAdTime = 40;

  static void RegisterAtStartup();
  static float currentTime() { return CurrentTime().load(); }
  static void SetCurrentTime(float value) { CurrentTime().store(value); }
  static bool adsShowEnabled() { return AdsShowEnabled(); }
  static void SetAdsShowEnabled(bool value) { AdsShowEnabled() = value; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void OnPause(bool paused) override;

  void ShowInterstitialAdsAfterEndLevel();
  void SetValues(plat::ConfigOrigin configOrigin);
  void CheckTimerInterstitialAdsAfterRewardAds();
  void IronSourceEventsOnonSdkInitializationCompletedEvent();
  void InterstitialAdReadyEvent();
  void InterstitialAdLoadFailedEvent(const plat::AdError& error);
  void InterstitialAdShowSucceededEvent();
  void InterstitialAdShowFailedEvent(const plat::AdError& error);
  void InterstitialAdClickedEvent();
  void InterstitialAdOpenedEvent();
  void InterstitialAdClosedEvent();

  std::shared_ptr<RemoteSettings> _remoteSettings;

 private:
  static std::atomic<float>& CurrentTime();
  static bool& AdsShowEnabled();
  eng::Task<> StartSdk(std::string key);
  eng::Task<> LoadAfter(double seconds);
  eng::Task<> LoadNext();
  int configSubscription_ = 0;
  bool startingSdk_ = false;
};

}  // namespace svc

namespace svc {

/// Joins the loader's after-analytics stage with an action that does nothing.
class QuibAdAnalytics {
 public:
  static void RegisterAtStartup();
};

}  // namespace svc
