#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/base/quib_singleton.h"
#include "engine/scene/event.h"
#include "services/analytics/analytics_provider.h"
#include "services/analytics/event_kinds.h"
#include "services/analytics/quib_analytics_heartbeat_manager.h"
#include "services/analytics/quib_game_event.h"

namespace svc {

/// The persistent analytics service: it starts the providers at the loader's analytics stage,
/// logs the application-start event, counts the time spent in the application across runs
/// (stamped on every event), sends a heartbeat after 60 s without events, and relays pause
/// and resume.
class QuibAnalyticsApplication : public core::QuibSingleton<QuibAnalyticsApplication> {
 public:
  static constexpr std::string_view kFullName =
      "Quib.QuibCore.Quib.QuibCore.Scripts.GameAnalytics.Application.QuibAnalyticsApplication";
  static constexpr std::string_view TimeInAppKey = "com.quib.core.analytics.time_in_app";
  using EventType = QuibApplicationEventType;

  /// Starts each provider, each guarded, then listens to the bus and logs the start event.
  static void Initialize(bool consent, std::vector<std::shared_ptr<IAnalyticsProvider>> analyticsProviders);
  static const std::vector<std::shared_ptr<IAnalyticsProvider>>& analyticsProviders();
  static eng::Event<>& OnApplicationPauseEvent();
  static eng::Event<>& OnApplicationResumeEvent();

  /// Whole seconds, rounded half to even.
  int GetTotalTimeInApp() const;
  void SaveAppTime() const;
  void LoadAppTime();
  void OnLogEvent(const QuibGameEvent& gameEvent);
  static void GameAppStartEvent();
  void OnApplicationPaused();
  void OnApplicationResumed();

  void OnCreate() override;
  void OnEnable() override;
  void OnLateFrame() override;
  void OnPause(bool paused) override;
  void OnDisable() override;
  void OnQuit() override;

  float timeInApp() const { return _timeInApp; }
  const QuibAnalyticsHeartbeatManager* heartbeat() const { return _heartbeat.get(); }

 private:
  static eng::Task<> LogStartEvent();
  static eng::Task<> RaiseResumed();
  std::unique_ptr<QuibAnalyticsHeartbeatManager> _heartbeat;
  float _timeInApp = 0;
};

/// The tracking-consent wrapper: empty, as consent reaches the providers as granted.
class QuibIos14 : public core::QuibSingleton<QuibIos14> {
 public:
  static constexpr std::string_view kFullName = "Quib.QuibCore.Scripts.GameAnalytics.QuibIos14";
};

}  // namespace svc
