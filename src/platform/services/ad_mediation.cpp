/*
 * Simulates an ad service by queuing each event with `Later`, which runs a step on the next frame.
 */
#include "platform/services/ad_mediation.h"

#include "engine/async/waits.h"

namespace plat {

eng::Task<> LocalAdMediation::Later(std::function<void()> step) {
  // Steps capture `this`; the weak pointer expires with the object, so a pending step is then
  // skipped.
  std::weak_ptr<bool> alive = alive_;
  co_await eng::NextFrame();
  if (alive.lock()) step();
}

void LocalAdMediation::Init(const std::string& appKey) {
  keyGiven = !appKey.empty();
  started = true;
  ++inits;
  Later([this] {
    if (events_.sdkInitializationCompleted) events_.sdkInitializationCompleted();
  });
}

void LocalAdMediation::LoadInterstitial() {
  ++loads;
  Later([this] {
    // Tested a frame after the call, so an `Init` later in the same frame still counts.
    if (!started) {
      if (events_.interstitialLoadFailed) events_.interstitialLoadFailed({510, "not started"});
      return;
    }
    ready_ = true;
    if (events_.interstitialReady) events_.interstitialReady();
  });
}

void LocalAdMediation::ShowInterstitial() {
  if (!ready_) {
    Later([this] {
      if (events_.interstitialShowFailed) events_.interstitialShowFailed({509, "no interstitial loaded"});
    });
    return;
  }
  // Cleared at once, so a second show before another load fails with 509.
  ready_ = false;
  ++shows;
  Later([this] {
    if (events_.interstitialOpened) events_.interstitialOpened();
    if (events_.interstitialShowSucceeded) events_.interstitialShowSucceeded();
    Later([this] {
      if (events_.interstitialClosed) events_.interstitialClosed();
    });
  });
}

}  // namespace plat
