/*
 * Relaunches a ball that hits the buff, and reports completion both when the feedback ends and on
 * disabling.
 */
#include "game/buffs/buff_spring.h"

#include "game/weapon/bullet.h"

namespace game {

void BuffSpring::OnBallCollision(Bullet& ball) {
  Buff::OnBallCollision(ball);
  ball.Spring();
}

void BuffSpring::OnDisable() { OnBuffComplete.Raise(*this); }

void BuffSpring::CompleteFeedbacks() {
  _autoDestroy = true;
  OnBuffComplete.Raise(*this);
}

}  // namespace game
