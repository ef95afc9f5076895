/*
 * Builds and logs one event per call, leaving blank texts out so that a reader finds the key
 * absent.
 */
#include "services/analytics/event_builder.h"

#include <memory>

#include "engine/async/waits.h"
#include "services/analytics/quib_analytics.h"

namespace svc {

eng::Task<> LogBuiltEvent(QuibGameEvent kinds, std::function<void(EventParamMap&)> fill) {
  // Replacing the pointer leaves any map the caller's own copy holds untouched.
  kinds.EventParams = std::make_shared<EventParamMap>();
  fill(*kinds.EventParams);
  QuibAnalytics::LogEvent(kinds);
  co_await eng::Yield{};
}

void AddTextIfAny(EventParamMap& params, std::string_view key, const OptionalText& text) {
  if (text && !text->empty()) params.Add(key, *text);
}

}  // namespace svc
