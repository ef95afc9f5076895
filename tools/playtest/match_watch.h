#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "game/match/tn_game_state.h"

namespace eng {
class Engine;
}
namespace game {
class Buff;
class BuffManager;
class LevelController;
}  // namespace game

namespace playtest {

class Sight;

/// What one match came to, as the tool prints it.
struct MatchResult {
  bool won = false;
  bool early = false;
  double seconds = 0;
  int blocks = 0;
  int playerBlocks = 0;
  int rivalBlocks = 0;
  int shots = 0;
  int buffsHit = 0;
  int abilitiesBought = 0;
  int experience = 0;
  std::size_t liveObjects = 0;
  int errors = 0;
  double frameMsMedian = 0;
  double frameMsP99 = 0;

  nlohmann::ordered_json ToJson() const;
};

/// Follows the matches of one run of the application: when each starts and ends, the shots, the
/// buffs the player's balls set off, the abilities bought and the frame times. A match is done
/// once its result window has counted up the experience.
class MatchWatch {
 public:
  MatchWatch(eng::Engine& engine, const Sight& sight);

  /// After every frame, with its milliseconds and the errors logged so far: the match that has
  /// just been done, if one has.
  std::optional<MatchResult> AfterFrame(double frameMs, int errorsSoFar);
  bool inMatch() const { return started_ && !ended_; }
  /// Game seconds since the match started.
  double MatchSeconds() const;
  /// Once, when a result window starts its count-up: the experience it counts to, read from the
  /// change it shows. Nothing is saved of it before the count-up ends.
  std::optional<int> TakeCountUpTarget();
  /// The last state the state machine raised.
  game::TNGameState state() const { return state_; }

 private:
  void Follow();
  void OnState(game::TNGameState state);
  void Start();
  void End();
  void OnShares(float player, float rival);
  void WatchBuffs();
  void WatchShop();

  eng::Engine& engine_;
  const Sight& sight_;
  bool following_ = false;
  eng::ScopedConnection stateConnection_;
  eng::ScopedConnection shotConnection_;
  eng::ScopedConnection sharesConnection_;
  game::TNGameState state_ = game::TNGameState::Disable;

  bool started_ = false;
  bool ended_ = false;
  double startTime_ = 0;
  int errorsAtStart_ = 0;
  MatchResult result_;
  std::vector<double> frameMs_;
  std::vector<bool> bought_;
  struct LiveBuff {
    eng::Ref<game::Buff> buff;
    float x, z;
  };
  std::vector<LiveBuff> buffs_;
  eng::Ref<game::BuffManager> buffManager_;
  eng::Ref<game::LevelController> levelController_;
  bool decided_ = false;
  int experienceBefore_ = 0;
  bool targetTaken_ = true;
  std::pair<float, float> shares_{0, 0};  // the player's and the rival's
};

}  // namespace playtest
