#pragma once

namespace svc {

/// Sends a heartbeat event after 60 s of scaled game time without any event.
class QuibAnalyticsHeartbeatManager {
 public:
  static constexpr float MAXHeartbeatDelay = 60.0f;

  QuibAnalyticsHeartbeatManager();
  void CheckForHeartbeat();
  void ResetHeartbeat();
  float lastHeartbeatTime() const { return _lastHeartbeatTime; }

 private:
  float _lastHeartbeatTime;
};

}  // namespace svc
