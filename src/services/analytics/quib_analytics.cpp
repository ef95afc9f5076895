/*
 * Stamps each event and raises it to the subscribers; the event and the counter live in engine
 * state, reached through Bus().
 */
#include "services/analytics/quib_analytics.h"

#include <date/date.h>

#include <stdexcept>

#include "engine/engine.h"
#include "services/analytics/event_param.h"
#include "services/analytics/quib_analytics_application.h"

namespace svc {
namespace {

struct BusState {
  core::SharedEvent<QuibGameEvent> onLogEvent;
  int sequenceIndex = 0;
};

BusState& Bus() { return eng::engine().State<BusState>(); }

}  // namespace

core::SharedEvent<QuibGameEvent>& QuibAnalytics::OnLogEvent() { return Bus().onLogEvent; }

int QuibAnalytics::sequenceIndex() { return Bus().sequenceIndex; }

void QuibAnalytics::LogEvent(QuibGameEvent gameEvent) {
  // EventParams is a shared pointer, so when the caller supplies a map the stamps below are
  // written into that same map.
  if (!gameEvent.EventParams) gameEvent.EventParams = std::make_shared<EventParamMap>();
  auto* application = QuibAnalyticsApplication::Instance();
  if (!application) throw std::runtime_error("the analytics application is not available");
  auto& params = *gameEvent.EventParams;
  params.Add(EventParam::TimeInApp, std::to_string(application->GetTotalTimeInApp()));
  auto now = std::chrono::floor<std::chrono::seconds>(eng::engine().WallNow());
  params.Add(EventParam::Timestamp, date::format("%m/%d/%Y %H:%M:%S", now));
  auto& bus = Bus();
  params.Add(EventParam::SequenceId, bus.sequenceIndex);
  bus.onLogEvent.Raise(gameEvent);
  // Advanced after Raise, so sequenceIndex() called during delivery still gives this event's
  // number: 0 for the first, then 1.
  ++bus.sequenceIndex;
}

}  // namespace svc
