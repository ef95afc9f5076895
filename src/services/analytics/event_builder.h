#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "services/analytics/event_param.h"
#include "services/analytics/quib_game_event.h"

namespace svc {

/// A text that may be nothing.
using OptionalText = std::optional<std::string>;

/// The body every event builder shares: gives `kinds` a new parameter map, lets `fill` add the
/// builder's parameters, logs the event and ends after the next step of the frame loop. It runs
/// at once up to that wait; a failure goes to the report of unobserved failures.
eng::Task<> LogBuiltEvent(QuibGameEvent kinds, std::function<void(EventParamMap&)> fill);

/// Adds a text parameter only when it is neither nothing nor empty.
void AddTextIfAny(EventParamMap& params, std::string_view key, const OptionalText& text);

}  // namespace svc
