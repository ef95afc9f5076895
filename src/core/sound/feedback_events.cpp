/*
 * Fetches the feedback events kept in the running engine's state.
 */
#include "core/sound/feedback_events.h"

#include "engine/engine.h"

namespace core {

FeedbackEvents& FeedbackEvents::Current() { return eng::engine().State<FeedbackEvents>(); }

}  // namespace core
