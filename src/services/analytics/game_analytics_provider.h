/*
 * Bridges the framework's event records to the platform's game-analytics service. One class takes
 * a QuibGameEvent in static handlers split by kind; the other takes plain typed values, with one
 * Track function per kind. Each kind of event has its own struct deriving from a common base, so
 * that events of different kinds can wait in one queue and be sent through a single virtual call.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/game_analytics.h"
#include "services/analytics/analytics_provider.h"
#include "services/analytics/quib_game_event.h"

namespace svc {

/// Holds game-analytics events until the service has started, then sends them in order and
/// sends later ones at once; once disabled it drops everything.
class QuibGameAnalyticsWrapper {
 public:
  // Events are owned through a unique_ptr to this base, so the virtual destructor is needed for
  // the strings of a derived event to be released.
  struct GameAnalyticsEvent {
    virtual ~GameAnalyticsEvent() = default;
    virtual void Track() = 0;
    // Empty when the caller passes no fields; TrackDesignEvent has no parameter for them.
    std::optional<plat::GAFields> Fields;
  };
  struct ProgressEvent : GameAnalyticsEvent {
    std::string Progression01, Progression02, Progression03;
    plat::GAProgressionStatus ProgressionStatus{};
    // Optional so that a score of 0 stays distinct from no score.
    std::optional<int> Score;
    void Track() override;
  };
  struct DesignEvent : GameAnalyticsEvent {
    std::string EventName;
    std::optional<float> EventValue;
    void Track() override;
  };
  struct AdEvent : GameAnalyticsEvent {
    plat::GAAdAction ADAction{};
    std::string ADPlacement, ADSdkName;
    plat::GAAdType ADType{};
    std::optional<long long> Duration;
    std::optional<plat::GAAdError> NoAdReason;
    void Track() override;
  };
  struct ErrorEvent : GameAnalyticsEvent {
    std::string Message;
    plat::GAErrorSeverity Severity{};
    void Track() override;
  };

  static bool Initialize(bool consent);
  static void Disable();
  static void InstantiateGameAnalytics();
  static void TrackProgressEvent(plat::GAProgressionStatus status, std::string progression01, std::string progression02,
                                 std::string progression03, std::optional<int> score,
                                 std::optional<plat::GAFields> fields = std::nullopt);
  static void TrackAdEvent(plat::GAAdAction action, std::string placement, std::string sdkName, plat::GAAdType type,
                           std::optional<long long> duration, std::optional<plat::GAAdError> noAdReason,
                           std::optional<plat::GAFields> fields = std::nullopt);
  static void TrackDesignEvent(std::string eventName, std::optional<float> eventValue);
  static void TrackErrorEvent(std::string message, plat::GAErrorSeverity severity,
                              std::optional<plat::GAFields> fields = std::nullopt);

  static bool isInitialized();
  static bool isDisabled();
  static std::size_t queued();

 private:
  // Takes ownership: the caller's pointer is empty after the move, so the event must be filled in
  // before the call.
  static void Send(std::unique_ptr<GameAnalyticsEvent> event);
};

/// Hands the framework's level, ad, design and error events to the game-analytics service.
class GameAnalyticsProvider : public IAnalyticsProvider {
 public:
  static void RegisterAtStartup();
  GameAnalyticsProvider();
  ~GameAnalyticsProvider() override;
  void Initialize(bool consent, eng::Component& root) override;
  void RegisterEvents();
  void UnregisterEvents();
  // Static, as are the Fire functions, so a handler has no access to subscription_ or other
  // instance state.
  static void OnLogEvent(const QuibGameEvent& gameEvent);
  static void FireProgressionEvent(const QuibGameEvent& gameEvent);
  static void FireAdEvent(const QuibGameEvent& gameEvent);
  static void FireDesignEvent(const QuibGameEvent& gameEvent);
  static void FireErrorEvent(const QuibGameEvent& gameEvent);

 private:
  int subscription_ = 0;
};

}  // namespace svc
