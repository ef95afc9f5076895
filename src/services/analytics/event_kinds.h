#pragma once

namespace svc {

// The kinds an analytics event carries. The numbers of the ad format, the ad failure reason
// and the severity reach the services as they are.

enum class QuibAnalyticsEventType : int {
  Undefined = 0,
  Application,
  Ad,
  Level,
  Debug,
  ML,
  ABTest,
  Heartbeat,
  Funnel,
  Error,
  Custom
};

/// The application sub-kind (`QuibAnalyticsApplication.EventType`).
enum class QuibApplicationEventType : int { Undefined = 0, Started = 1, Ended = 2, Paused = 3, Resumed = 4 };

/// The level sub-kind (`QuibAnalyticsGame.EventType`).
enum class QuibLevelEventType : int { Undefined = 0, Start = 1, Complete = 2, Fail = 3, Restart = 4 };

/// The ad format (`QuibAnalyticsAd.EventType`).
enum class QuibAdFormat : int {
  Undefined = 0,
  Video = 1,
  RewardedVideo = 2,
  Playable = 3,
  Interstitial = 4,
  OfferWall = 5,
  Banner = 6
};

/// What happened to an ad (`QuibAnalyticsAd.QuibAnalyticsAdEventType`).
enum class QuibAnalyticsAdEventType : int {
  Undefined = 0,
  Clicked = 1,
  Show = 2,
  ShowFail = 3,
  RewardRecieved = 4,
  Loaded = 5,
  LoadFail = 6,
  Hide = 7
};

enum class QuibAnalyticsAdErrorType : int {
  Undefined = 0,
  Unknown = 1,
  Offline = 2,
  NoFill = 3,
  InternalError = 4,
  InvalidRequest = 5,
  UnableToPrecache = 6
};

/// The severity of a log event (`QuibAnalyticsLogEvents.EventType`).
enum class QuibLogEventType : int { Undefined = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Critical = 5 };

}  // namespace svc
