/*
 * Replaces the landed ball with as many new ones as the multiplier says, thrown upwards in random
 * directions for the same side. Init picks the model that shows the multiplier; OnBallCollision
 * completes the buff, ends the ball and throws the new ones from the pool.
 */
#include "game/buffs/buff_multiplier.h"

#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "game/board/player.h"
#include "game/board/tn_player_controller.h"
#include "game/buffs/pool_manager.h"
#include "game/weapon/bullet.h"

namespace game {
namespace {
std::size_t ModelIndex(BuffMultiplier::Multiplier multiplier) {
  using M = BuffMultiplier::Multiplier;
  // The enum's own value serves as the ball count, so the model's position needs a separate
  // mapping.
  switch (multiplier) {
    case M::X2: return 0;
    case M::X3: return 1;
    case M::X4: return 2;
    case M::X5: return 3;
    case M::X8: return 4;
    case M::X10: return 5;
  }
  throw std::out_of_range("multiplier out of range");
}
}  // namespace

void BuffMultiplier::Init(BuffManager& manager) {
  Buff::Init(manager);
  std::size_t shown = ModelIndex(_multiplier);
  // Hides all models first, as a pooled object may still show one from earlier use.
  for (auto& model : _models) {
    if (model) model->SetActive(false);
  }
  // _models needs an entry at this index: X10 reads _models[5], so it takes six.
  if (_models[shown]) _models[shown]->SetActive(true);
}

void BuffMultiplier::OnBallCollision(Bullet& ball) {
  Buff::OnBallCollision(ball);
  ball.DisableBullet();
  if (!_prefabBullet) return;
  int count = static_cast<int>(_multiplier);
  float spread = static_cast<float>(count) * 0.5f;
  TNPlayerController* side = ball.CurrentPlayer();
  packages::SoundAsset* clip = side && side->currentPlayer ? side->currentPlayer->clipCollisionBullet : nullptr;
  auto& random = engine().random();
  for (int i = 0; i < count; ++i) {
    eng::Vec3 at = transform().position() + _localPositionSpawn;
    auto& made = PoolManager::GetPool(*_prefabBullet, at);
    made.transform().SetPosition(at);
    Bullet* thrown = made.GetComponent<Bullet>();
    if (!thrown) continue;
    thrown->Init(side, 1, false, false, clip);
    eng::Vec3 u = random.OnUnitSphere();
    // A higher multiplier throws flatter. For X4 the spread is 2, so u = (0.6, 0, 0.8) gives (1.2,
    // 1, 1.6), and dividing by its length of about 2.24 leaves an upward part near 0.45.
    eng::Vec3 direction(u.x * spread, 1, u.z * spread);
    float length = glm::length(direction);
    thrown->Shot(length > 1e-5f ? direction / length : eng::Vec3(0), random.Range(kMinForce, kMaxForce));
  }
}

}  // namespace game
