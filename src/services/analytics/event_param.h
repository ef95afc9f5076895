/*
 * Holds the names under which event parameters are stored and read back, as compile-time
 * constants. EventParamMap compares keys by their exact text, so writer and reader must agree on
 * the spelling, including upper and lower case. GameAnalyticsProvider also uses these texts as
 * field names of error events, so changing one changes what the service receives.
 */
#pragma once

#include <string_view>

namespace svc {

/// The parameter keys of analytics events. Keys are not limited to these.
struct EventParam {
  static constexpr std::string_view Undefined = "undefined";
  static constexpr std::string_view CustomEventID = "eventName";
  // GameAnalyticsProvider reads this as text and sends it as the first progression part.
  static constexpr std::string_view MissionID = "missionID";
  static constexpr std::string_view MissionType = "missionType";
  static constexpr std::string_view MissionName = "missionName";
  static constexpr std::string_view MissionAttempt = "missionAttempt";
  static constexpr std::string_view MissionProgress = "missionProgress";
  static constexpr std::string_view IsTutorial = "isTutorial";
  static constexpr std::string_view TimeInApp = "timeInApp";
  static constexpr std::string_view Timestamp = "timestamp";
  static constexpr std::string_view FunnelStep = "funnelStep";
  static constexpr std::string_view FunnelLabel = "funnelLabel";
  static constexpr std::string_view FunnelValue = "funnelValue";
  static constexpr std::string_view Platform = "platform";
  static constexpr std::string_view SDKVersion = "sdkVersion";
  // GameAnalyticsProvider asks for an int here. EventParamMap keeps other widths, such as a short,
  // as 64 bits, which is a separate type.
  static constexpr std::string_view UserScore = "userScore";
  // The two collections become the second and third progression parts, after MissionID.
  static constexpr std::string_view LevelCollection1 = "levelCollection1";
  static constexpr std::string_view LevelCollection2 = "levelCollection2";
  static constexpr std::string_view UserLevel = "userLevel";
  static constexpr std::string_view UserXp = "userXP";
  static constexpr std::string_view ADProvider = "adProvider";
  static constexpr std::string_view ADProviderVersion = "adProviderVersion";
  static constexpr std::string_view ADProviderError = "adProviderError";
  static constexpr std::string_view ADRequestTimeMs = "adRequestTimeMs";
  static constexpr std::string_view ADSdkVersion = "adSdkVersion";
  static constexpr std::string_view ADStatus = "adStatus";
  static constexpr std::string_view ADType = "adType";
  // Consulted by GameAnalyticsProvider only for failed shows and failed loads.
  static constexpr std::string_view ADErrorType = "adErrorType";
  static constexpr std::string_view ADWaterfallIndex = "adWaterfallIndex";
  static constexpr std::string_view AchievementID = "achievementID";
  static constexpr std::string_view AchievementName = "achievementName";
  static constexpr std::string_view SystemName = "systemName";
  static constexpr std::string_view SystemVersion = "systemVersion";
  static constexpr std::string_view IsSuccess = "isSuccess";
  static constexpr std::string_view AdditionalData = "additionalData";
  // Names the design event of a Debug or Heartbeat event and gives the message of an Error event.
  static constexpr std::string_view Message = "message";
  // Read as an optional float; a double is a different type in ParamValue.
  static constexpr std::string_view MessageValue = "messageValue";
  // Carries the severity, a QuibLogEventType, and not an ad failure, which goes under ADErrorType.
  static constexpr std::string_view ErrorType = "errorType";
  // The text has no ad prefix, unlike the neighbouring ad keys.
  static constexpr std::string_view ADPlacement = "placement";
  static constexpr std::string_view ElapsedTime = "elapsedTime";
  static constexpr std::string_view Reward = "reward";
  static constexpr std::string_view SequenceId = "sequenceId";
  // The text is shorter than the constant's name, so search for both.
  static constexpr std::string_view DovelAnalyticsVersion = "analyticsVersion";
  static constexpr std::string_view ModelName = "modelName";
  static constexpr std::string_view ModelVersion = "modelVersion";
  static constexpr std::string_view ModelProvider = "modelProvider";
  static constexpr std::string_view ModelStatus = "modelStatus";
  static constexpr std::string_view ModelInput = "modelInput";
  static constexpr std::string_view ModelOutput = "modelOutput";
  static constexpr std::string_view ExperimentName = "experimentName";
  static constexpr std::string_view ExperimentCohort = "experimentCohort";
  static constexpr std::string_view CoreContextInfo = "coreContextInfo";
};

}  // namespace svc
