/*
 * Declares the functions through which a game reports the course of a level; each call logs one
 * event, and only the level and the attempt number are required.
 */
#pragma once

#include <any>
#include <optional>

#include "services/analytics/event_builder.h"

namespace svc {

/// The level events: started, completed, failed and restarted.
class QuibAnalyticsGame {
 public:
  using EventType = QuibLevelEventType;

  // No missionProgress parameter, so the event is logged without that key, as for LevelRestart.
  static void LevelStart(int level, int attemptNum, std::optional<int> score = std::nullopt,
                         OptionalText levelCollection1 = {}, OptionalText levelCollection2 = {},
                         OptionalText missionType = {}, OptionalText missionName = {});
  /// `reward` is kept as it is, unread; an empty one is left out.
  static void LevelComplete(int level, int attemptNum, std::optional<int> score = std::nullopt, std::any reward = {},
                            OptionalText levelCollection1 = {}, OptionalText levelCollection2 = {},
                            OptionalText missionType = {}, OptionalText missionName = {},
                            std::optional<int> missionProgress = std::nullopt);
  // The fourth argument is levelCollection1, whereas in LevelComplete it is the reward; a std::any
  // accepts text too, so a collection name in that place compiles and is logged as the reward.
  static void LevelFail(int level, int attemptNum, std::optional<int> score = std::nullopt,
                        OptionalText levelCollection1 = {}, OptionalText levelCollection2 = {},
                        OptionalText missionType = {}, OptionalText missionName = {},
                        std::optional<int> missionProgress = std::nullopt);
  static void LevelRestart(int level, int attemptNum, std::optional<int> score = std::nullopt,
                           OptionalText levelCollection1 = {}, OptionalText levelCollection2 = {},
                           OptionalText missionType = {}, OptionalText missionName = {});
};

}  // namespace svc
