/*
 * Runs the analytics session: it starts the providers, adds frame time to a running total, and
 * stores that total on pause, disable and quit so that the next run can go on from it. The
 * provider list and the pause and resume events live in engine state, so their static accessors
 * need no instance, while the time and the heartbeat belong to the instance. Initialize keeps a
 * fixed order: providers, bus subscription, start event.
 */
#include "services/analytics/quib_analytics_application.h"

#include <cmath>

#include "core/base/quib_log.h"
#include "engine/async/waits.h"
#include "engine/storage/save_data.h"
#include "services/analytics/quib_analytics.h"

namespace svc {
namespace {

struct ApplicationRunState {
  std::vector<std::shared_ptr<IAnalyticsProvider>> providers;
  eng::Event<> paused;
  eng::Event<> resumed;
  int logSubscription = 0;
};

ApplicationRunState& Run() { return eng::engine().State<ApplicationRunState>(); }

eng::StoredSettings* Stored() { return eng::engine().Find<eng::StoredSettings>(); }

}  // namespace

void QuibAnalyticsApplication::Initialize(bool consent,
                                          std::vector<std::shared_ptr<IAnalyticsProvider>> analyticsProviders) {
  auto& run = Run();
  run.providers = std::move(analyticsProviders);
  for (auto& provider : run.providers) {
    // The guard is inside the loop, so a provider that throws, or a missing instance, is logged
    // and the next provider still gets its turn.
    try {
      auto* root = Instance();
      if (!root) throw std::runtime_error("the analytics application is not available");
      provider->Initialize(consent, *root);
    } catch (...) {
      core::QuibLog::LogException(std::current_exception());
    }
  }
  if (auto* application = Instance()) {
    run.logSubscription = QuibAnalytics::OnLogEvent().Subscribe(
        *application, [application](const QuibGameEvent& gameEvent) { application->OnLogEvent(gameEvent); });
  }
  // Comes last so that the providers, started above, and the heartbeat reset, subscribed above,
  // are in place when the start event is raised.
  GameAppStartEvent();
}

const std::vector<std::shared_ptr<IAnalyticsProvider>>& QuibAnalyticsApplication::analyticsProviders() {
  return Run().providers;
}

eng::Event<>& QuibAnalyticsApplication::OnApplicationPauseEvent() { return Run().paused; }
eng::Event<>& QuibAnalyticsApplication::OnApplicationResumeEvent() { return Run().resumed; }

int QuibAnalyticsApplication::GetTotalTimeInApp() const {
  // Halfway values go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5
  // gives 4.
  return static_cast<int>(std::nearbyint(static_cast<double>(_timeInApp)));
}

void QuibAnalyticsApplication::SaveAppTime() const {
  if (auto* stored = Stored()) stored->SetInt(TimeInAppKey, GetTotalTimeInApp());
}

void QuibAnalyticsApplication::LoadAppTime() {
  auto* stored = Stored();
  // Only whole seconds are stored, so a fraction is not carried into the next run: 12.4 is saved
  // as 12 and read back as 12.0.
  _timeInApp = stored ? static_cast<float>(stored->GetInt(TimeInAppKey, 0)) : 0.0f;
}

void QuibAnalyticsApplication::OnLogEvent(const QuibGameEvent&) {
  if (_heartbeat) _heartbeat->ResetHeartbeat();
}

void QuibAnalyticsApplication::GameAppStartEvent() { LogStartEvent(); }

eng::Task<> QuibAnalyticsApplication::LogStartEvent() {
  QuibGameEvent started;
  started.quibAnalyticsEventType = QuibAnalyticsEventType::Application;
  started.quibAnalyticsApplicationEventType = QuibApplicationEventType::Started;
  started.EventParams = std::make_shared<EventParamMap>();
  QuibAnalytics::LogEvent(started);
  co_await eng::NextFrame();
}

void QuibAnalyticsApplication::OnCreate() {
  QuibSingleton::OnCreate();
  _heartbeat = std::make_unique<QuibAnalyticsHeartbeatManager>();
}

void QuibAnalyticsApplication::OnEnable() {
  QuibSingleton::OnEnable();
  LoadAppTime();
}

void QuibAnalyticsApplication::OnLateFrame() {
  _timeInApp += engine().time().delta();
  if (_heartbeat) _heartbeat->CheckForHeartbeat();
}

void QuibAnalyticsApplication::OnPause(bool paused) {
  if (paused) {
    OnApplicationPaused();
  } else {
    OnApplicationResumed();
  }
}

void QuibAnalyticsApplication::OnApplicationPaused() {
  SaveAppTime();
  Run().paused.Raise();
}

void QuibAnalyticsApplication::OnApplicationResumed() {
  // Reset before subscribers run, so the time spent paused does not count as silence.
  if (_heartbeat) _heartbeat->ResetHeartbeat();
  RaiseResumed();
}

eng::Task<> QuibAnalyticsApplication::RaiseResumed() {
  Run().resumed.Raise();
  co_await eng::NextFrame();
}

void QuibAnalyticsApplication::OnDisable() { SaveAppTime(); }

void QuibAnalyticsApplication::OnQuit() {
  QuibSingleton::OnQuit();
  SaveAppTime();
}

}  // namespace svc
