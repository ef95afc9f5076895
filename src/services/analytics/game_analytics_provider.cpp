/*
 * Forwards analytics events to the GameAnalytics service in two layers. GameAnalyticsProvider
 * subscribes to the QuibAnalytics bus when it is constructed and turns an event into a
 * progression, ad, design or error call. QuibGameAnalyticsWrapper makes an object of that call and
 * tracks it, queues it until Initialize, or drops it once disabled. The wrapper's flags and queue
 * live in the engine's state, so its static methods all work on the same ones.
 */
#include "services/analytics/game_analytics_provider.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "core/settings/quib_game_settings.h"
#include "core/startup/quib_game_core.h"
#include "core/startup/quib_loader.h"
#include "engine/engine.h"
#include "services/analytics/event_param.h"
#include "services/analytics/provider_settings.h"
#include "services/analytics/quib_analytics.h"

namespace svc {
namespace {

// Neither flag is set back to false in this code. When both are set, Send lets _isDisabled win.
struct WrapperState {
  bool _isInitialized = false;
  bool _isDisabled = false;
  std::deque<std::unique_ptr<QuibGameAnalyticsWrapper::GameAnalyticsEvent>> QueuedEvents;
};

WrapperState& Wrapper() { return eng::engine().State<WrapperState>(); }

// The pointer looks into the optional itself, so it is good only while the event object lives.
// Null stands for no fields.
const plat::GAFields* FieldsOf(const std::optional<plat::GAFields>& fields) { return fields ? &*fields : nullptr; }

/// A value as the service shows it: numbers in their shortest form, a severity by its name.
std::string TextOf(const ParamValue& value) {
  struct Visit {
    // The empty text makes FireErrorEvent leave the field out.
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return fmt::format("{}", v); }
    std::string operator()(double v) const { return fmt::format("{}", v); }
    std::string operator()(const EnumValue& v) const {
      // Indexed by the numbers of QuibLogEventType, so the names must keep that enumeration's
      // order.
      static constexpr std::array<const char*, 6> kSeverities = {"Undefined", "Debug", "Info",
                                                                 "Warning",   "Error", "Critical"};
      // Only severities have names here: a QuibLogEventType of 3 becomes "Warning", while an ad
      // error of 3 becomes "3".
      if (v.type == typeid(QuibLogEventType) && v.value >= 0 && v.value < 6) return kSeverities.at(v.value);
      return std::to_string(v.value);
    }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(const std::any&) const { return "object"; }
  };
  return std::visit(Visit{}, value);
}

/// A text parameter, or `fallback` when it is absent or holds nothing.
std::string TextOr(const QuibGameEvent& e, std::string_view key, std::string fallback) {
  const ParamValue* stored = e.EventParams ? e.EventParams->Find(key) : nullptr;
  // An empty text counts as present and is returned as it is, not replaced by the fallback.
  if (!stored || std::holds_alternative<std::monostate>(*stored)) return fallback;
  return e.TryGetParam<std::string>(key);
}

/// An enumeration parameter by its number: 0 when absent; a value of another type throws,
/// which drops the event.
template <typename Enum>
int CodeOf(const QuibGameEvent& e, std::string_view key) {
  // An event may come without a parameter map, which reads the same as an absent key.
  return e.EventParams ? static_cast<int>(e.TryGetParam<Enum>(key)) : 0;
}

}  // namespace

void QuibGameAnalyticsWrapper::ProgressEvent::Track() {
  plat::GameAnalytics::NewProgressionEvent(ProgressionStatus, Progression01, Progression02, Progression03, Score,
                                           FieldsOf(Fields));
}
void QuibGameAnalyticsWrapper::DesignEvent::Track() { plat::GameAnalytics::NewDesignEvent(EventName, EventValue); }
void QuibGameAnalyticsWrapper::AdEvent::Track() {
  plat::GameAnalytics::NewAdEvent(ADAction, ADType, ADSdkName, ADPlacement, NoAdReason, Duration, FieldsOf(Fields));
}
void QuibGameAnalyticsWrapper::ErrorEvent::Track() {
  plat::GameAnalytics::NewErrorEvent(Severity, Message, FieldsOf(Fields));
}

// Without consent the wrapper is disabled, and the result tells only whether an earlier call had
// already started it.
bool QuibGameAnalyticsWrapper::Initialize(bool consent) {
  auto& state = Wrapper();
  if (!consent) {
    Disable();
    return state._isInitialized;
  }
  InstantiateGameAnalytics();
  while (!state.QueuedEvents.empty()) {
    // The event leaves the queue before it is tracked, so Track may add to the queue, and an event
    // that throws is not sent twice.
    auto event = std::move(state.QueuedEvents.front());
    state.QueuedEvents.pop_front();
    event->Track();
  }
  // Set only after the queue is empty. An event sent from within Track therefore joins the end of
  // the queue instead of overtaking older ones.
  state._isInitialized = true;
  return true;
}

void QuibGameAnalyticsWrapper::Disable() {
  auto& state = Wrapper();
  state._isDisabled = true;
  // Queued events are discarded, as Initialize may never come to drain them.
  state.QueuedEvents.clear();
}

void QuibGameAnalyticsWrapper::InstantiateGameAnalytics() {
  // The template that GameAnalyticsProvider::Initialize instantiates may have brought the
  // component already; it is then renamed and reused instead of being made twice.
  if (auto* found = eng::engine().FindObjectOfType<plat::GameAnalytics>()) {
    found->object().SetName("GameAnalytics");
  } else {
    eng::engine().CreateObject("GameAnalytics").AddComponent<plat::GameAnalytics>();
  }
  plat::GameAnalytics::Initialize();
}

// Takes ownership of the event. The disabled test comes first, so even a started wrapper sends
// nothing after Disable.
void QuibGameAnalyticsWrapper::Send(std::unique_ptr<GameAnalyticsEvent> event) {
  auto& state = Wrapper();
  if (state._isDisabled) return;
  if (state._isInitialized) {
    event->Track();
  } else {
    state.QueuedEvents.push_back(std::move(event));
  }
}

// Like the other Track methods below, this moves its arguments into an event object, because the
// event may wait in the queue long after the caller has returned.
void QuibGameAnalyticsWrapper::TrackProgressEvent(plat::GAProgressionStatus status, std::string progression01,
                                                  std::string progression02, std::string progression03,
                                                  std::optional<int> score, std::optional<plat::GAFields> fields) {
  auto event = std::make_unique<ProgressEvent>();
  event->Fields = std::move(fields);
  event->Progression01 = std::move(progression01);
  event->Progression02 = std::move(progression02);
  event->Progression03 = std::move(progression03);
  event->ProgressionStatus = status;
  event->Score = score;
  Send(std::move(event));
}

void QuibGameAnalyticsWrapper::TrackAdEvent(plat::GAAdAction action, std::string placement, std::string sdkName,
                                            plat::GAAdType type, std::optional<long long> duration,
                                            std::optional<plat::GAAdError> noAdReason,
                                            std::optional<plat::GAFields> fields) {
  auto event = std::make_unique<AdEvent>();
  event->Fields = std::move(fields);
  event->ADAction = action;
  event->ADPlacement = std::move(placement);
  event->ADSdkName = std::move(sdkName);
  event->ADType = type;
  event->Duration = duration;
  event->NoAdReason = noAdReason;
  Send(std::move(event));
}

void QuibGameAnalyticsWrapper::TrackDesignEvent(std::string eventName, std::optional<float> eventValue) {
  auto event = std::make_unique<DesignEvent>();
  event->EventName = std::move(eventName);
  event->EventValue = eventValue;
  Send(std::move(event));
}

void QuibGameAnalyticsWrapper::TrackErrorEvent(std::string message, plat::GAErrorSeverity severity,
                                               std::optional<plat::GAFields> fields) {
  auto event = std::make_unique<ErrorEvent>();
  event->Fields = std::move(fields);
  event->Message = std::move(message);
  event->Severity = severity;
  Send(std::move(event));
}

bool QuibGameAnalyticsWrapper::isInitialized() { return Wrapper()._isInitialized; }
bool QuibGameAnalyticsWrapper::isDisabled() { return Wrapper()._isDisabled; }
std::size_t QuibGameAnalyticsWrapper::queued() { return Wrapper().QueuedEvents.size(); }

void GameAnalyticsProvider::RegisterAtStartup() {
  core::QuibLoader::Lists().AnalyticsInitializeFuncList.Add([] {
    // The constructor subscribes at once, so events logged before Initialize already reach the
    // wrapper's queue.
    auto provider = std::make_shared<GameAnalyticsProvider>();
    // With analytics off, `Initialize` never comes: the wrapper would queue without end.
    auto* settings = core::QuibGameSettings::Instance();
    // A missing settings object counts as analytics switched off. The provider is still returned,
    // but its events are dropped in Send.
    if (!settings || !settings->quibGameSettingsSo || !settings->quibGameSettingsSo->quibAnalyticsEnabled)
      QuibGameAnalyticsWrapper::Disable();
    return provider;
  });
}

GameAnalyticsProvider::GameAnalyticsProvider() { RegisterEvents(); }
GameAnalyticsProvider::~GameAnalyticsProvider() {
  // The provider may outlive the engine; the subscription is then left alone.
  if (eng::Engine::Exists()) UnregisterEvents();
}

void GameAnalyticsProvider::RegisterEvents() {
  // The test keeps a second call from subscribing twice, which would send each event double. The
  // handler captures nothing, as OnLogEvent is static.
  if (!subscription_)
    subscription_ = QuibAnalytics::OnLogEvent().Subscribe([](const QuibGameEvent& e) { OnLogEvent(e); });
}

void GameAnalyticsProvider::UnregisterEvents() {
  if (subscription_) QuibAnalytics::OnLogEvent().Unsubscribe(subscription_);
  subscription_ = 0;
}

void GameAnalyticsProvider::Initialize(bool consent, eng::Component& root) {
  (void)root;
  using So = core::QuibGameSettingsSo;
  if (!ProviderAllowed(consent, &So::gameAnalyticsEnabled, &So::gameAnalyticsInEditorEnabled)) {
    // Switched off: nothing will start, so nothing is kept either.
    QuibGameAnalyticsWrapper::Disable();
    return;
  }
  const auto& prefab = ProviderSettings().gameAnalyticsPrefab;
  if (!prefab) throw std::invalid_argument("gameAnalyticsPrefab names no template to instantiate");
  // Comes before the wrapper's Initialize, so that a component in the template is there to be
  // found.
  eng::engine().Instantiate(*prefab);
  if (!QuibGameAnalyticsWrapper::Initialize(true)) UnregisterEvents();
}

void GameAnalyticsProvider::OnLogEvent(const QuibGameEvent& gameEvent) {
  try {
    switch (gameEvent.quibAnalyticsEventType) {
      case QuibAnalyticsEventType::Ad: FireAdEvent(gameEvent); break;
      case QuibAnalyticsEventType::Level: FireProgressionEvent(gameEvent); break;
      case QuibAnalyticsEventType::Debug:
      case QuibAnalyticsEventType::Heartbeat: FireDesignEvent(gameEvent); break;
      case QuibAnalyticsEventType::Error: FireErrorEvent(gameEvent); break;
      // Kinds without a case, such as Application, Funnel and Custom, are not sent to this
      // service.
      default: break;
    }
  } catch (...) {
    // A parameter of an unexpected type: this one event is dropped.
  }
}

void GameAnalyticsProvider::FireProgressionEvent(const QuibGameEvent& e) {
  plat::GAProgressionStatus status;
  switch (e.eventType) {
    case QuibLevelEventType::Start: status = plat::GAProgressionStatus::Start; break;
    case QuibLevelEventType::Complete: status = plat::GAProgressionStatus::Complete; break;
    case QuibLevelEventType::Fail: status = plat::GAProgressionStatus::Fail; break;
    case QuibLevelEventType::Undefined:
    // A restart has no status of its own: it is still sent, but as Undefined.
    case QuibLevelEventType::Restart: status = plat::GAProgressionStatus::Undefined; break;
    // Reached only by a number outside the enumeration; nothing is sent then.
    default: return;
  }
  // A missing score is sent as 0, not left out.
  int score = e.EventParams ? e.TryGetParam<int>(EventParam::UserScore) : 0;
  QuibGameAnalyticsWrapper::TrackProgressEvent(status, TextOr(e, EventParam::MissionID, ""),
                                               TextOr(e, EventParam::LevelCollection1, ""),
                                               TextOr(e, EventParam::LevelCollection2, ""), score);
}

void GameAnalyticsProvider::FireAdEvent(const QuibGameEvent& e) {
  using A = plat::GAAdAction;
  // Kinds without a case below, such as Hide, are still sent, with this Undefined action.
  A action = A::Undefined;
  switch (e.quibAnalyticsAdEventType) {
    case QuibAnalyticsAdEventType::Clicked: action = A::Clicked; break;
    case QuibAnalyticsAdEventType::Show: action = A::Show; break;
    case QuibAnalyticsAdEventType::ShowFail:
    // Failed shows and failed loads share one action, so the service cannot tell them apart by it.
    case QuibAnalyticsAdEventType::LoadFail: action = A::FailedShow; break;
    case QuibAnalyticsAdEventType::RewardRecieved: action = A::RewardReceived; break;
    case QuibAnalyticsAdEventType::Loaded: action = A::Loaded; break;
    default: break;
  }
  int format = static_cast<int>(e.quibAnalyticsAdType);
  // The number is carried over by a cast, so both enumerations must number the formats alike.
  // Interstitial goes over as 4; a 9 would become Undefined.
  auto type = format >= 1 && format <= 6 ? static_cast<plat::GAAdType>(format) : plat::GAAdType::Undefined;
  // Stays empty unless the ad failed, so a successful show carries no reason at all, not even
  // Undefined.
  std::optional<plat::GAAdError> reason;
  if (e.quibAnalyticsAdEventType == QuibAnalyticsAdEventType::ShowFail ||
      e.quibAnalyticsAdEventType == QuibAnalyticsAdEventType::LoadFail) {
    int code = CodeOf<QuibAnalyticsAdErrorType>(e, EventParam::ADErrorType);
    // Within 1 to 6 the number is kept, so NoFill goes over as 3. A failure without the parameter
    // has code 0 and becomes Undefined.
    reason = code >= 1 && code <= 6 ? static_cast<plat::GAAdError>(code) : plat::GAAdError::Undefined;
  }
  QuibGameAnalyticsWrapper::TrackAdEvent(action, TextOr(e, EventParam::ADPlacement, "unknown"),
                                         TextOr(e, EventParam::ADProvider, "unknown"), type, std::nullopt, reason);
}

void GameAnalyticsProvider::FireDesignEvent(const QuibGameEvent& e) {
  std::string name = TextOr(e, EventParam::Message, "");
  // An empty message is replaced as well as an absent one, so the design event always has a name.
  if (name.empty()) name = e.quibAnalyticsEventType == QuibAnalyticsEventType::Debug ? "Debug" : "Heartbeat";
  std::optional<float> value;
  // Reading as an optional keeps an absent value apart from a zero: without the parameter the
  // event goes out with no value.
  if (e.EventParams) value = e.TryGetParam<std::optional<float>>(EventParam::MessageValue);
  QuibGameAnalyticsWrapper::TrackDesignEvent(name, value);
}

void GameAnalyticsProvider::FireErrorEvent(const QuibGameEvent& e) {
  int code = CodeOf<QuibLogEventType>(e, EventParam::ErrorType);
  plat::GAFields fields;
  if (e.EventParams) {
    // Every parameter becomes a field, including the message and the severity that are also passed
    // on their own below.
    for (const auto& [key, value] : *e.EventParams) {
      std::string text = TextOf(value);
      if (!text.empty()) fields[key] = text;
    }
  }
  // Severities 1 to 5 keep their number. A Warning goes over as 3 here and as the text "Warning"
  // in the fields; an absent one is 0 and becomes Undefined.
  auto severity = code >= 1 && code <= 5 ? static_cast<plat::GAErrorSeverity>(code) : plat::GAErrorSeverity::Undefined;
  QuibGameAnalyticsWrapper::TrackErrorEvent(TextOr(e, EventParam::Message, ""), severity, std::move(fields));
}

}  // namespace svc
