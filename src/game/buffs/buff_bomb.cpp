/*
 * Completes the buff, ends the ball and paints the blocks in range through PaintBlock alone, so
 * this blast does not set off their buffs.
 */
#include "game/buffs/buff_bomb.h"

#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "game/board/block.h"
#include "game/buffs/buff_manager.h"
#include "game/weapon/bullet.h"

namespace game {

void BuffBomb::OnBallCollision(Bullet& ball) {
  Buff::OnBallCollision(ball);
  ball.DisableBullet();
  eng::Vec3 center = transform().position();
  // Without a manager or a side nothing is painted, but the effect below still plays.
  if (BuffManager* manager = Manager(); manager && ball.CurrentPlayer()) {
    for (const auto& ref : manager->ListCurrentLevelBlocks()) {
      Block* block = ref.Get();
      if (block && glm::distance(block->transform().position(), center) <= _radius)
        block->PaintBlock(*ball.CurrentPlayer());
    }
  }
  if (!_prefabEffect) return;
  auto& effect = engine().Instantiate(*_prefabEffect, center, eng::Quat(1, 0, 0, 0));
  engine().Destroy(effect, kEffectSeconds);
}

}  // namespace game
