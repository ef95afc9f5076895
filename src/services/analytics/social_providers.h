/*
 * Declares two providers started through the same Initialize interface but fed differently: the
 * first listens to the analytics bus through a subscription it holds, the second registers
 * callbacks with its own service.
 */
#pragma once

#include <string>

#include "services/analytics/analytics_provider.h"
#include "services/analytics/quib_game_event.h"

/// Reports level progress and application activation to the social network.
class QuibFacebookAnalyticsProvider : public svc::IAnalyticsProvider {
 public:
  static void RegisterAtStartup();
  QuibFacebookAnalyticsProvider();
  ~QuibFacebookAnalyticsProvider() override;
  void Initialize(bool consent, eng::Component& root) override;
  void RegisterEvents();
  void UnregisterEvents();
  static void OnLogEvent(const svc::QuibGameEvent& gameEvent);
  static void FireProgressionEvent(const svc::QuibGameEvent& gameEvent);
  // Shared by all instances of one engine; true once the network's init callback has run.
  static bool inited();

 private:
  // Handle from the bus, needed to unsubscribe; 0 means none.
  int subscription_ = 0;
};

/// Starts the attribution service; it takes no bus events.
class QuibAppsFlayer : public svc::IAnalyticsProvider {
 public:
  static void RegisterAtStartup();
  void Initialize(bool consent, eng::Component& root) override;
  void AppsFlyerOnOnRequestResponse() {}
  void onConversionDataSuccess(const std::string& conversionData);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& attributionData);
  void onAppOpenAttributionFailure(const std::string& error);

  // Read in Initialize; later changes do not reach the service.
  bool IsDebug = false;
};
