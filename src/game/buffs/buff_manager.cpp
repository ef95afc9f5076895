/*
 * Runs a spawn loop between the Game and LevelComplete states and tracks the live buffs. SpawnBuff
 * takes an object from the pool, initialises it, hands it to a free block and records it in
 * _poolBuff; its completion event leads to DestroyBuff, which frees the slot. The length of
 * _poolBuff is what holds the loop back.
 */
#include "game/buffs/buff_manager.h"

#include <algorithm>
#include <vector>

#include "core/collections/extension_list.h"
#include "engine/async/waits.h"
#include "engine/engine.h"
#include "game/board/block.h"
#include "game/buffs/buff.h"
#include "game/buffs/pool_manager.h"
#include "game/level/tn_level.h"
#include "game/level/tn_level_manager.h"
#include "game/match/tn_game_manager.h"

namespace game {

// Copied once, so a later change to _timeSpawnBuff does not affect this component.
void BuffManager::OnCreate() { _delaySpawnBuff = _timeSpawnBuff; }

void BuffManager::OnEnable() {
  if (!_gameManager) return;
  _stateConnection = _gameManager->OnUpdateGameState.Subscribe(
      *this, [this](TNGameState state) { GameManagerOnOnUpdateGameState(state); });
}

void BuffManager::OnDisable() { _stateConnection.Disconnect(); }

void BuffManager::GameManagerOnOnUpdateGameState(TNGameState state) {
  if (state == TNGameState::Game) {
    StartRoutine(SpawnLoop());
  } else if (state == TNGameState::LevelComplete) {
    StopAllRoutines();
    // The buffs still on the board go back to the pool with its blocks, without completing.
    _poolBuff.clear();
  }
}

eng::Routine BuffManager::SpawnLoop() {
  for (;;) {
    // With a limit of 5 the loop still spawns at 5 live buffs and waits at 6, checking again each
    // frame.
    if (static_cast<int>(_poolBuff.size()) > _maxCountBuff) {
      co_await eng::NextFrame();
      continue;
    }
    // The wait comes before the spawn, so a match opens without a buff from this loop.
    co_await eng::Seconds{_delaySpawnBuff};
    SpawnBuff();
    co_await eng::NextFrame();
  }
}

const std::vector<eng::Ref<Block>>& BuffManager::ListCurrentLevelBlocks() const {
  // Static, so the returned reference stays valid when no level is loaded.
  static const std::vector<eng::Ref<Block>> none;
  TNLevel* level = _levelManager ? _levelManager->CurrentLoadLevel() : nullptr;
  return level ? level->CurrentBlocks() : none;
}

Block* BuffManager::GetFreeBlock() const {
  std::vector<Block*> free;
  for (const auto& ref : ListCurrentLevelBlocks()) {
    Block* block = ref.Get();
    if (block && block->CurrentState() == Block::StateBlock::Free && !block->HaveBuff()) free.push_back(block);
  }
  return free.empty() ? nullptr : core::ExtensionList::GetRandomItem(free);
}

void BuffManager::SpawnBuff() {
  // Checked here too, since the method is public and can be called outside the loop.
  if (!_gameManager || _gameManager->CurrentGameState() != TNGameState::Game) return;
  Block* block = GetFreeBlock();
  if (!block) return;
  eng::Log::Info("Spawned Buff! " + block->object().name());
  auto& source = core::ExtensionList::GetRandomItem(_randomBuff);
  auto& made = PoolManager::GetPool(*source, eng::Vec3(0));
  Buff* buff = made.GetComponent<Buff>();
  if (!buff) return;
  buff->Init(*this);
  block->SpawnBuff(*buff);
  auto completion = buff->OnBuffComplete.Subscribe(*this, [this](Buff& done) { DestroyBuff(done); });
  // The entry owns the subscription, so erasing it also stops listening to an object the pool may
  // hand out again.
  _poolBuff.push_back({buff, std::move(completion)});
}

void BuffManager::DestroyBuff(Buff& buff) {
  auto it = std::find_if(_poolBuff.begin(), _poolBuff.end(), [&](const Live& live) { return live.buff == &buff; });
  if (it != _poolBuff.end()) _poolBuff.erase(it);
}

}  // namespace game
