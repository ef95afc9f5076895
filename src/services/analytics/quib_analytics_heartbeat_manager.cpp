/*
 * Polled rather than timed: CheckForHeartbeat compares the engine clock with one stored timestamp,
 * which the constructor, ResetHeartbeat and each send set to the current time.
 */
#include "services/analytics/quib_analytics_heartbeat_manager.h"

#include "engine/engine.h"
#include "services/analytics/quib_analytics.h"

namespace svc {
namespace {
float ScaledNow() { return static_cast<float>(eng::engine().time().time()); }
}  // namespace

QuibAnalyticsHeartbeatManager::QuibAnalyticsHeartbeatManager() : _lastHeartbeatTime(ScaledNow()) {}

void QuibAnalyticsHeartbeatManager::CheckForHeartbeat() {
  float now = ScaledNow();
  // A clock that jumped back would give a negative gap and hold the heartbeat off, so the wait
  // restarts.
  if (now < _lastHeartbeatTime) _lastHeartbeatTime = now;
  // With the last one at 10, a check at 69 returns and one at 70 sends.
  if (now - _lastHeartbeatTime < MAXHeartbeatDelay) return;
  QuibGameEvent heartbeat;
  heartbeat.quibAnalyticsEventType = QuibAnalyticsEventType::Heartbeat;
  QuibAnalytics::LogEvent(heartbeat);
  _lastHeartbeatTime = ScaledNow();
}

void QuibAnalyticsHeartbeatManager::ResetHeartbeat() { _lastHeartbeatTime = ScaledNow(); }

}  // namespace svc
