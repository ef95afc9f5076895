#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"

namespace plat {

struct AdError {
  int code = 0;
  std::string description;
};

/// The handlers of the ad-mediation service's events. Ours raises them on the main thread; a
/// vendor's may raise them on a thread of its own.
struct AdMediationEvents {
  std::function<void()> sdkInitializationCompleted;
  std::function<void()> interstitialReady;
  std::function<void(const AdError&)> interstitialLoadFailed;
  std::function<void()> interstitialShowSucceeded;
  std::function<void(const AdError&)> interstitialShowFailed;
  std::function<void()> interstitialClicked;
  std::function<void()> interstitialOpened;
  std::function<void()> interstitialClosed;
  std::function<void()> rewardedVideoClosed;
};

/// Ad mediation: started once with the ad network's application key, it loads and shows
/// full-screen interstitials.
class AdMediation {
 public:
  virtual ~AdMediation() = default;
  virtual void Init(const std::string& appKey) = 0;
  virtual void SetPluginVersion(const std::string& version) = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual void OnApplicationPause(bool paused) = 0;
  /// Replaces the event handlers; empty handlers unsubscribe.
  virtual void SetEvents(AdMediationEvents events) = 0;
};

/// Our ad mediation: it walks through the events a real one raises, a frame apart (started,
/// loaded and ready, opened, shown and closed), and keeps nothing of the key but whether one
/// was given.
class LocalAdMediation : public AdMediation {
 public:
  void Init(const std::string& appKey) override;
  void SetPluginVersion(const std::string& version) override { pluginVersion = version; }
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return ready_; }
  void ShowInterstitial() override;
  void OnApplicationPause(bool paused) override { this->paused = paused; }
  void SetEvents(AdMediationEvents events) override { events_ = std::move(events); }

  bool started = false;
  int inits = 0;
  bool keyGiven = false;
  bool paused = false;
  int loads = 0;
  int shows = 0;
  std::string pluginVersion;

 private:
  eng::Task<> Later(std::function<void()> step);
  AdMediationEvents events_;
  bool ready_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace plat
