#pragma once

#include <array>
#include <memory>

#include "engine/scene/template.h"
#include "game/buffs/buff.h"

namespace eng {
class SceneObject;
}

namespace game {

/// Ends the ball and throws as many new balls as its multiplier says, each with one bounce; the
/// more balls, the flatter and wider they spread.
class BuffMultiplier : public Buff {
 public:
  /// The value is the number of balls.
  enum class Multiplier { X2 = 2, X3 = 3, X4 = 4, X5 = 5, X8 = 8, X10 = 10 };

  // Set by content. `_models` holds one look for X2, X3, X4, X5, X8 and X10, in that order.
  Multiplier _multiplier = Multiplier::X2;
  std::shared_ptr<eng::Template> _prefabBullet;
  /// Where the balls start, from the buff's place.
  eng::Vec3 _localPositionSpawn{0};
  std::array<eng::Ref<eng::SceneObject>, 6> _models;

  static constexpr float kMinForce = 5;
  static constexpr float kMaxForce = 10;

  /// Shows the model of its multiplier; another value throws `std::out_of_range`.
  void Init(BuffManager& manager) override;
  void OnBallCollision(Bullet& ball) override;
};

}  // namespace game
