/*
 * Turns typed calls into analytics records: each method picks the event kind through Kind, then
 * passes LogBuiltEvent that record and a lambda that adds the parameters. The lambdas capture
 * copies of the arguments, so they hold no reference to a caller's variables. Nothing is kept here
 * between calls.
 */
#include "services/analytics/quib_analytics_log_events.h"

namespace svc {
namespace {

// Sets the main kind alone; the other kinds stay Undefined and EventParams stays null.
QuibGameEvent Kind(QuibAnalyticsEventType type) {
  QuibGameEvent record;
  record.quibAnalyticsEventType = type;
  return record;
}

}  // namespace

void QuibAnalyticsLogEvents::DebugEvent(const OptionalText& message) {
  LogBuiltEvent(Kind(QuibAnalyticsEventType::Debug),
                [message](EventParamMap& params) { params.Add(EventParam::Message, message); });
}

void QuibAnalyticsLogEvents::ErrorEvent(EventType type, const OptionalText& message) {
  LogBuiltEvent(Kind(QuibAnalyticsEventType::Error), [type, message](EventParamMap& params) {
    params.Add(EventParam::Message, message);
    params.Add(EventParam::ErrorType, type);
  });
}

void CustomEvents::FunnelEvent(int funnelStep, const OptionalText& funnelLabel, std::optional<int> funnelValue,
                               std::optional<int> levelNum) {
  // The step is added unconditionally; the others are tested for presence, not for value.
  // FunnelEvent(3, {}, 0) therefore adds FunnelStep 3 and FunnelValue 0, with no label and no
  // MissionID.
  LogBuiltEvent(Kind(QuibAnalyticsEventType::Funnel), [=](EventParamMap& params) {
    params.Add(EventParam::FunnelStep, funnelStep);
    if (funnelLabel) params.Add(EventParam::FunnelLabel, *funnelLabel);
    if (funnelValue) params.Add(EventParam::FunnelValue, *funnelValue);
    if (levelNum) params.Add(EventParam::MissionID, *levelNum);
  });
}

void CustomEvents::PredictionResult(const OptionalText& modelName, const OptionalText& modelVersion,
                                    const ParamValue& modelInput, const ParamValue& modelOutput) {
  LogBuiltEvent(Kind(QuibAnalyticsEventType::ML), [=](EventParamMap& params) {
    // Unlike the funnel's label, an unset name or version is still passed to Add.
    params.Add(EventParam::ModelName, modelName);
    params.Add(EventParam::ModelVersion, modelVersion);
    params.Add(EventParam::ModelInput, modelInput);
    params.Add(EventParam::ModelOutput, modelOutput);
  });
}

void CustomEvents::AbCohort(const OptionalText& experimentName, const OptionalText& experimentCohort) {
  LogBuiltEvent(Kind(QuibAnalyticsEventType::ABTest), [=](EventParamMap& params) {
    params.Add(EventParam::ExperimentName, experimentName);
    params.Add(EventParam::ExperimentCohort, experimentCohort);
  });
}

}  // namespace svc
