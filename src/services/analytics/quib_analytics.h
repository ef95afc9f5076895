#pragma once

#include <functional>

#include "core/base/shared_event.h"
#include "services/analytics/quib_game_event.h"

namespace svc {

/// The analytics event bus: it stamps each event with the time in the application, the UTC
/// time and a sequence number, and hands it to every subscriber in order of subscription.
/// It knows neither producers nor providers. Log on the main thread; subscribe from any.
class QuibAnalytics {
 public:
  using QuibEventDelegate = std::function<void(QuibGameEvent)>;

  static void LogEvent(QuibGameEvent gameEvent);
  static core::SharedEvent<QuibGameEvent>& OnLogEvent();
  /// The number the next event will carry.
  static int sequenceIndex();
};

}  // namespace svc
