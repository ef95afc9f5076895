/*
 * A routine and the frame step hand control to each other through `_hasTarget`. The routine parks
 * the marker, waits, picks a point and sets the flag; the frame step then glides the marker, fires
 * on arrival, clears the flag and starts the routine again. Board share updates arrive by event
 * and set the length of waits that begin afterwards.
 */
#include "game/ai/tn_ai_controller.h"

#include <vector>

#include <glm/geometric.hpp>

#include "core/collections/extension_list.h"
#include "engine/async/waits.h"
#include "engine/engine.h"
#include "game/board/block.h"
#include "game/board/tn_player_manager.h"
#include "game/level/tn_level.h"
#include "game/level/tn_level_manager.h"
#include "game/weapon/tn_weapon_settings.h"
#include "game/weapon/weapon.h"

namespace game {

void TNAiController::OnCreate() { _weapon = GetComponent<Weapon>(); }

void TNAiController::OnEnable() {
  if (!_playerManager) return;
  _percentConnection =
      _playerManager->OnUpdatePercent.Subscribe(*this, [this](float, float ai) { CurrentPercent(ai); });
}

void TNAiController::OnDisable() { _percentConnection.Disconnect(); }

void TNAiController::OnStart() {
  if (_weapon && _target) _weapon->SetTarget(_target->transform());
  if (weaponSettings) weaponSettings->Init();
  StartRoutine(FindTarget());
}

void TNAiController::CurrentPercent(float share) {
  _currentPercent = share;
  float reload = weaponSettings ? weaponSettings->GetSpeedReload() : 0;
  // A reload of 1 and a share of 0.5 give 1 + 0.5 - 0.25 = 1.25, plus 0.1 to 0.2 at random. Until
  // the first share update the wait is 0.
  _timeFindTarget = reload + 0.5f - 0.5f * eng::Clamp01(share) + engine().random().Range(0.1f, 0.2f);
}

eng::Routine TNAiController::FindTarget() {
  // Every glide therefore starts from the park position, not from the last shot's target.
  if (_target) _target->transform().SetPosition(kParkPosition);
  if (_centerPoint) _centerPoint->SetActive(false);
  co_await eng::Seconds{_timeFindTarget};
  _currentTarget = ChooseTarget();
  _hasTarget = true;
  if (_centerPoint) _centerPoint->SetActive(true);
}

eng::Vec3 TNAiController::ChooseTarget() const {
  if (_isProAi) {
    if (Block* block = GetFreeBlock()) {
      eng::Vec3 at = block->transform().position();
      return {at.x, 0, at.z + 1};
    }
  }
  auto& random = engine().random();
  return {random.Range(minPosition.x, maxPosition.x), 0, random.Range(minPosition.z, maxPosition.z)};
}

Block* TNAiController::GetFreeBlock() const {
  TNLevel* level = _levelManager ? _levelManager->CurrentLoadLevel() : nullptr;
  if (!level) return nullptr;
  TNPlayerController* player = _playerManager ? _playerManager->GetPlayerFromId(0) : nullptr;
  std::vector<Block*> open;
  for (const auto& ref : level->CurrentBlocks()) {
    Block* block = ref.Get();
    if (!block) continue;
    bool free = block->CurrentState() == Block::StateBlock::Free;
    bool players = block->CurrentState() == Block::StateBlock::Player && block->CurrentPlayer() == player;
    if (free || players) open.push_back(block);
  }
  return open.empty() ? nullptr : core::ExtensionList::GetRandomItem(open);
}

void TNAiController::OnFrame() {
  if (!_hasTarget || !_target || !_weapon) return;
  eng::Transform& marker = _target->transform();
  float speed = weaponSettings ? weaponSettings->GetBalloonSpeed() : 0;
  eng::Vec3 at = marker.position();
  // Covers a part of the remaining gap, so the marker slows as it nears: a speed of 3 and a step
  // of 0.02 close 6% of it. The clamp keeps a long frame from overshooting.
  marker.SetPosition(at + (_currentTarget - at) * eng::Clamp01(engine().time().smoothDelta() * speed));
  int bounces = weaponSettings ? weaponSettings->GetBallBounces() : 0;
  bool split = weaponSettings && weaponSettings->GetBallSplit() > 0;
  // Repeated on each frame of the glide, including the one that fires, so Shot follows a StartAim
  // with the current bounces and split.
  _weapon->StartAim(bounces, split, false);
  if (glm::distance(marker.position(), _currentTarget) >= kShotDistance) return;
  _weapon->Shot();
  // Cleared before the routine starts, because the routine sets it again; in the other order a
  // fresh target could be wiped out.
  _hasTarget = false;
  StartRoutine(FindTarget());
}

}  // namespace game
