#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/template.h"
#include "game/match/tn_game_state.h"

namespace game {

class Block;
class Buff;
class TNGameManager;
class TNLevelManager;

/// Spawns buffs on free blocks while a match runs: one every `_timeSpawnBuff` seconds, pausing
/// while more than `_maxCountBuff` are live. Each match starts with no live buffs, whatever the
/// last match left on its board.
class BuffManager : public eng::Component {
 public:
  // Set by content.
  float _timeSpawnBuff = 6;
  int _maxCountBuff = 5;
  /// Buff templates, drawn uniformly; each root carries a `Buff`.
  std::vector<std::shared_ptr<eng::Template>> _randomBuff;
  TNGameManager* _gameManager = nullptr;
  TNLevelManager* _levelManager = nullptr;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  const std::vector<eng::Ref<Block>>& ListCurrentLevelBlocks() const;
  /// Places one buff on a random free block without one, while the match is in `Game`.
  void SpawnBuff();
  /// A random free block that holds no buff, or null.
  Block* GetFreeBlock() const;
  /// The completion listener: the buff is no longer live.
  void DestroyBuff(Buff& buff);
  std::size_t LiveCount() const { return _poolBuff.size(); }

 private:
  struct Live {
    eng::Ref<Buff> buff;
    eng::ScopedConnection completion;
  };
  void GameManagerOnOnUpdateGameState(TNGameState state);
  eng::Routine SpawnLoop();

  std::vector<Live> _poolBuff;
  double _delaySpawnBuff = 6;
  eng::ScopedConnection _stateConnection;
};

}  // namespace game
