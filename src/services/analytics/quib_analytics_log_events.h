/*
 * Declares stateless entry points for sending debug, error and custom events; the methods are
 * static, so callers need no instance.
 */
#pragma once

#include <optional>

#include "services/analytics/event_builder.h"
#include "services/analytics/event_kinds.h"

namespace svc {

/// Debug and error messages as analytics events.
class QuibAnalyticsLogEvents {
 public:
  using EventType = QuibLogEventType;
  static void DebugEvent(const OptionalText& message);
  static void ErrorEvent(EventType type, const OptionalText& message);
};

/// Funnel steps, prediction results and A/B cohorts.
class CustomEvents {
 public:
  // The optional arguments are positional: to give a level without a value, pass std::nullopt for
  // funnelValue. The level is stored under MissionID.
  static void FunnelEvent(int funnelStep, const OptionalText& funnelLabel = {},
                          std::optional<int> funnelValue = std::nullopt, std::optional<int> levelNum = std::nullopt);
  static void PredictionResult(const OptionalText& modelName, const OptionalText& modelVersion,
                               const ParamValue& modelInput, const ParamValue& modelOutput);
  static void AbCohort(const OptionalText& experimentName, const OptionalText& experimentCohort);
};

}  // namespace svc
