/*
 * Spawns the two sides and keeps a running count of the blocks each owns. InitLevel subscribes to
 * the blocks' paint events; a paint then runs Recount for that block and UpdatePercent for the
 * shares and the UI. _countedSide and _currentBlock share one index, and _ownedByName holds the
 * totals that Recount adjusts. Init comes before the launcher switches, which do nothing until the
 * sides exist.
 */
#include "game/board/tn_player_manager.h"

#include <stdexcept>
#include <string>

#include "core/base/quib_log.h"
#include "engine/engine.h"
#include "game/ai/tn_ai_controller.h"
#include "game/board/block.h"
#include "game/board/player.h"
#include "game/board/tn_player_controller.h"
#include "game/ui/tn_ui_manager.h"
#include "game/weapon/weapon.h"

namespace game {
namespace {
/// The component of type T on child 0 of a side object, if any.
template <typename T>
T* OnLauncher(const eng::Ref<eng::SceneObject>& side) {
  if (!side || side->transform().childCount() == 0) return nullptr;
  return side->transform().GetChild(0).object().GetComponent<T>();
}
}  // namespace

void TNPlayerManager::Init() {
  // Side data is reset before the launchers receive their controllers in Spawn.
  for (TNPlayerController* controller : _playerControllers) {
    if (controller) controller->Init();
  }
  _currentPlayer = Spawn(prefabPlayer, 0);
  _currentAI = Spawn(prefabAI, 1);
}

eng::SceneObject& TNPlayerManager::Spawn(const std::shared_ptr<eng::Template>& prefab, int side) {
  if (!prefab) throw std::logic_error("the player manager has no side template");
  auto& made = eng::engine().Instantiate(*prefab);
  eng::Ref<eng::SceneObject> ref(made);
  if (Weapon* weapon = OnLauncher<Weapon>(ref)) weapon->Init(GetPlayerFromId(side));
  return made;
}

void TNPlayerManager::InitLevel(const std::vector<eng::Ref<Block>>& blocks) {
  _currentBlock = blocks;
  // Null marks a block as not yet counted, so its first Recount adds it to its owner without
  // taking it from another side.
  _countedSide.assign(_currentBlock.size(), nullptr);
  _ownedByName.clear();
  for (std::size_t i = 0; i < _currentBlock.size(); ++i) {
    if (Block* block = _currentBlock[i].Get()) {
      // Captures the index rather than the block, because Recount needs it to find the side last
      // counted.
      block->handleUpdateCurrentPlayer.Subscribe(*this, [this, i] {
        Recount(i);
        UpdatePercent();
      });
    }
  }
  // Runs after the subscriptions are in place: blocks that already have an owner raise their event
  // here and so enter the counts.
  for (auto& block : _currentBlock) {
    if (block) block->UpdateState();
  }
  // Needed for a board without owned blocks, where the loop above raises nothing.
  UpdatePercent();
}

void TNPlayerManager::StartAlive() {
  for (TNPlayerController* controller : _playerControllers) {
    if (controller) controller->StartAlive();
  }
}

void TNPlayerManager::SetStatePlayer(bool enabled) {
  if (Weapon* weapon = OnLauncher<Weapon>(_currentPlayer)) weapon->SetEnabled(enabled);
}

void TNPlayerManager::SetStateAI(bool enabled) {
  if (TNAiController* ai = OnLauncher<TNAiController>(_currentAI)) ai->SetEnabled(enabled);
}

void TNPlayerManager::PausePlayer() {
  for (int side : {0, 1}) {
    // Clearing a side's list raises no paint event, so the counts and shares keep their last
    // values.
    if (TNPlayerController* controller = GetPlayerFromId(side)) controller->StopAlive();
  }
}

eng::Transform* TNPlayerManager::GetPlayer() const { return _currentPlayer ? &_currentPlayer->transform() : nullptr; }

eng::Transform* TNPlayerManager::GetAI() const { return _currentAI ? &_currentAI->transform() : nullptr; }

TNPlayerController* TNPlayerManager::GetPlayerFromId(int id) const {
  if (id < 0 || id >= static_cast<int>(_playerControllers.size())) {
    core::QuibLog::LogError(name, "Игрока с таким ID не существует!!!");
    return nullptr;
  }
  return _playerControllers[static_cast<std::size_t>(id)];
}

void TNPlayerManager::Recount(std::size_t index) {
  if (index >= _countedSide.size()) return;  // a block of an earlier level
  Block* block = _currentBlock[index].Get();
  TNPlayerController* owner = block ? block->CurrentPlayer() : nullptr;
  const Player* side = owner ? owner->currentPlayer : nullptr;
  const Player*& counted = _countedSide[index];
  // A repaint by the same side changes no count.
  if (side == counted) return;
  // With counts of 5 and 3, a block passing from the first side to the second leaves 4 and 4.
  if (counted) --_ownedByName[counted->playerName];
  if (side) ++_ownedByName[side->playerName];
  counted = side;
}

int TNPlayerManager::GetCountBlockFromPlayer(std::string_view playerName) const {
  // Looks the name up without inserting it; a side that has not owned a block yet counts as 0.
  auto found = _ownedByName.find(playerName);
  return found == _ownedByName.end() ? 0 : found->second;
}

int TNPlayerManager::CountOf(int side) const {
  TNPlayerController* controller = GetPlayerFromId(side);
  return controller && controller->currentPlayer ? GetCountBlockFromPlayer(controller->currentPlayer->playerName) : 0;
}

void TNPlayerManager::UpdatePercent() {
  int total = static_cast<int>(_currentBlock.size());
  // On 40 blocks half is 20, so 10 owned blocks give a share of 0.5 and 30 give 1.5; shares run up
  // to 2.
  float half = static_cast<float>(total) * 0.5f;
  _percentPlayer = static_cast<float>(CountOf(0)) / half;
  _percentAI = static_cast<float>(CountOf(1)) / half;
  OnUpdatePercent.Raise(_percentPlayer, _percentAI);
  if (uiManager) uiManager->UpdateCountBlock(CountOf(0), CountOf(1), total);
}

}  // namespace game
