#pragma once

#include <optional>

#include "services/analytics/event_builder.h"
#include "services/analytics/event_kinds.h"

namespace svc {

/// Debug and error messages as analytics events.
class QuibAnalyticsLogEvents {
 public:
  using EventType = QuibLogEventType;
  static void DebugEvent(OptionalText message);
  static void ErrorEvent(EventType type, OptionalText message);
};

/// Funnel steps, prediction results and A/B cohorts.
class CustomEvents {
 public:
  static void FunnelEvent(int funnelStep, OptionalText funnelLabel = {}, std::optional<int> funnelValue = std::nullopt,
                          std::optional<int> levelNum = std::nullopt);
  static void PredictionResult(OptionalText modelName, OptionalText modelVersion, ParamValue modelInput,
                               ParamValue modelOutput);
  static void AbCohort(OptionalText experimentName, OptionalText experimentCohort);
};

}  // namespace svc
