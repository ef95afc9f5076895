#pragma once

#include "game/buffs/buff.h"

namespace game {

/// Launches the ball again along its first direction with its current force. With
/// `_autoDestroy` off it stays on its block until its feedback animation ends.
class BuffSpring : public Buff {
 public:
  void OnBallCollision(Bullet& ball) override;
  /// Leaving the board (back to the pool, or destroyed) completes it.
  void OnDisable() override;
  /// The end of its feedback animation: it goes back to the pool now.
  void CompleteFeedbacks();
};

}  // namespace game
