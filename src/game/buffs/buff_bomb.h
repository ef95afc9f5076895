#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "game/buffs/buff.h"

namespace game {

/// Ends the ball and paints every block within `_radius` of itself for the ball's side.
class BuffBomb : public Buff {
 public:
  // Set by content.
  float _radius = 2.0f;
  std::shared_ptr<eng::Template> _prefabEffect;

  static constexpr float kEffectSeconds = 3;

  void OnBallCollision(Bullet& ball) override;
};

}  // namespace game
