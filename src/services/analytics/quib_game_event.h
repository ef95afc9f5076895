#pragma once

#include <memory>
#include <string_view>

#include "services/analytics/event_kinds.h"
#include "services/analytics/event_params.h"

namespace svc {

/// The analytics event record: its kinds and its parameters. A copy shares the parameters of
/// the record it was copied from; a fresh record is all zero and has no parameters.
struct QuibGameEvent {
  QuibAnalyticsEventType quibAnalyticsEventType = QuibAnalyticsEventType::Undefined;
  QuibApplicationEventType quibAnalyticsApplicationEventType = QuibApplicationEventType::Undefined;
  QuibLevelEventType eventType = QuibLevelEventType::Undefined;
  QuibAdFormat quibAnalyticsAdType = QuibAdFormat::Undefined;
  QuibAnalyticsAdEventType quibAnalyticsAdEventType = QuibAnalyticsAdEventType::Undefined;
  std::shared_ptr<EventParamMap> EventParams;

  /// The typed read of one parameter (see `ReadParam`); the record must have parameters.
  template <typename T>
  T TryGetParam(std::string_view p) const {
    if (!EventParams) throw std::logic_error("the event has no parameters");
    return ReadParam<T>(*EventParams, p);
  }
};

}  // namespace svc
