/*
 * Declares the static calls through which game code reports progression, design, ad and error
 * events, together with the enumerations that classify them. A caller needs no pointer to the
 * component, since starting, checking and reporting are all static and OnCreate alone works on an
 * object. The private Send takes an event as one finished JSON value.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/services/json_lines_file.h"

namespace plat {

// The game-analytics service's own enumerations.
enum class GAProgressionStatus { Undefined, Start, Complete, Fail };
// Undefined comes first in each of these enumerations, so a value-initialised variable reads as
// Undefined and not as a real action, type or severity.
enum class GAAdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class GAAdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
enum class GAAdError { Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };
enum class GAErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };

using GAFields = std::map<std::string, std::string>;

/// The game-analytics service. Its component keeps its object across scene loads; once
/// started, each event goes as one JSON line to services/game_analytics.jsonl in the data folder.
class GameAnalytics : public eng::Component {
 public:
  void OnCreate() override;
  static void Initialize();
  static bool IsInitialized();
  // An empty score means that none was given, which stays distinct from a real score of 0.
  static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                  const std::string& progression02, const std::string& progression03,
                                  std::optional<int> score, const GAFields* fields);
  static void NewDesignEvent(const std::string& eventName, std::optional<float> eventValue);
  static void NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName, const std::string& placement,
                         std::optional<GAAdError> noAdReason, std::optional<long long> duration,
                         const GAFields* fields);
  static void NewErrorEvent(GAErrorSeverity severity, const std::string& message, const GAFields* fields);

 private:
  static void Send(const nlohmann::json& line);
};

}  // namespace plat
