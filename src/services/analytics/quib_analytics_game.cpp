/*
 * Builds and logs the level events. Each public function packs its arguments into one LevelArgs,
 * with empty values for what its event does not carry, and LogLevel sets the event kind and adds
 * the parameters in one fixed order. Optional parameters that are empty are left out of the map.
 */
#include "services/analytics/quib_analytics_game.h"

namespace svc {
namespace {

// Filled by position in the braces of the public functions, so a change in the order of the
// members must be made there too. Score and missionProgress have the same type, so swapping them
// would still compile.
struct LevelArgs {
  int level;
  int attemptNum;
  std::optional<int> score;
  std::optional<int> missionProgress;
  std::any reward;
  // Order: levelCollection1, levelCollection2, missionType, missionName; LogLevel reads them by
  // index.
  OptionalText texts[4];
};

void LogLevel(QuibLevelEventType kind, LevelArgs args) {
  QuibGameEvent record;
  record.quibAnalyticsEventType = QuibAnalyticsEventType::Level;
  record.eventType = kind;
  LogBuiltEvent(record, [args = std::move(args)](EventParamMap& params) {
    // The level is added as text, the attempt below as a number.
    params.Add(EventParam::MissionID, std::to_string(args.level));
    params.Add(EventParam::MissionAttempt, args.attemptNum);
    // Tests presence, not value, so a score of 0 is logged. LevelStart(3, 1, 0) gives MissionID
    // "3", MissionAttempt 1 and UserScore 0, with no MissionProgress or Reward key.
    if (args.score) params.Add(EventParam::UserScore, *args.score);
    if (args.missionProgress) params.Add(EventParam::MissionProgress, *args.missionProgress);
    if (args.reward.has_value()) params.Add(EventParam::Reward, args.reward);
    AddTextIfAny(params, EventParam::LevelCollection1, args.texts[0]);
    AddTextIfAny(params, EventParam::LevelCollection2, args.texts[1]);
    AddTextIfAny(params, EventParam::MissionType, args.texts[2]);
    AddTextIfAny(params, EventParam::MissionName, args.texts[3]);
  });
}

}  // namespace

void QuibAnalyticsGame::LevelStart(int level, int attemptNum, std::optional<int> score, OptionalText levelCollection1,
                                   OptionalText levelCollection2, OptionalText missionType, OptionalText missionName) {
  LogLevel(
      QuibLevelEventType::Start,
      {level, attemptNum, score, std::nullopt, {}, {levelCollection1, levelCollection2, missionType, missionName}});
}

void QuibAnalyticsGame::LevelComplete(int level, int attemptNum, std::optional<int> score, std::any reward,
                                      OptionalText levelCollection1, OptionalText levelCollection2,
                                      OptionalText missionType, OptionalText missionName,
                                      std::optional<int> missionProgress) {
  LogLevel(QuibLevelEventType::Complete, {level,
                                          attemptNum,
                                          score,
                                          missionProgress,
                                          std::move(reward),
                                          {levelCollection1, levelCollection2, missionType, missionName}});
}

void QuibAnalyticsGame::LevelFail(int level, int attemptNum, std::optional<int> score, OptionalText levelCollection1,
                                  OptionalText levelCollection2, OptionalText missionType, OptionalText missionName,
                                  std::optional<int> missionProgress) {
  // The empty braces stand for the reward, which a failed level does not carry.
  LogLevel(
      QuibLevelEventType::Fail,
      {level, attemptNum, score, missionProgress, {}, {levelCollection1, levelCollection2, missionType, missionName}});
}

void QuibAnalyticsGame::LevelRestart(int level, int attemptNum, std::optional<int> score, OptionalText levelCollection1,
                                     OptionalText levelCollection2, OptionalText missionType,
                                     OptionalText missionName) {
  LogLevel(
      QuibLevelEventType::Restart,
      {level, attemptNum, score, std::nullopt, {}, {levelCollection1, levelCollection2, missionType, missionName}});
}

}  // namespace svc
