#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace eng {
class MeshRenderer;
class RigidBody;
class SceneObject;
class TrailRenderer;
}  // namespace eng
namespace pkg {
class SoundAsset;
}

namespace game {

class Block;
class TNPlayerController;

/// A ball: armed on a launcher, then flown as a rigid body. Landing on a block paints around it
/// for the ball's side, plays the side's impact, may split it in two and may launch it again.
/// An ended ball (its life ran out, a plain block or a buff ended it) turns kinematic, is removed
/// at the end of the frame and lands no more.
class Bullet : public eng::Component {
 public:
  enum class StateBullet { Disable = 0, WaitShot = 1, Fly = 2 };

  // Set by content.
  eng::Ref<eng::TrailRenderer> _trailRenderer;
  eng::Ref<eng::MeshRenderer> _renderer;
  /// Spun while flying.
  eng::Ref<eng::SceneObject> _model;
  std::shared_ptr<eng::Template> _prefabParticle;
  /// Shown on a ball armed with boosted stats.
  eng::Ref<eng::SceneObject> _particleMissiline;

  void OnCreate() override;
  void OnFrame() override;
  void OnContact(const eng::Contact& contact) override;

  /// Arms the ball for a side: kinematic, in the side's colour, waiting for its shot.
  void Init(TNPlayerController* side, int bounces, bool split, bool boosted, pkg::SoundAsset* clip);
  /// Launches the ball with an impulse of `force` along `direction`; an ended ball stays ended.
  void Shot(const eng::Vec3& direction, float force);
  /// Launches it again along its first direction with its current force (the spring).
  void Spring();
  void DisableBullet() { CurrentState(StateBullet::Disable); }
  /// A plain block under the landing ends the ball, unless a spring launches it again in the
  /// same landing.
  void EndOnLanding();

  StateBullet CurrentState() const { return _currentState; }
  /// `Disable` ends the ball; another value than the three throws `std::out_of_range`.
  void CurrentState(StateBullet state);
  TNPlayerController* CurrentPlayer() const { return _currentPlayer; }
  bool ended() const { return _ended; }
  float Force() const { return _force; }
  int CountCollision() const { return _countCollision; }
  bool Split() const { return _split; }
  /// The radius of its sphere in world units; 0 without one.
  float Radius() const;

 private:
  void Land(Block& block);
  void PlayImpact();
  void SplitInTwo();

  StateBullet _currentState = StateBullet::Disable;
  TNPlayerController* _currentPlayer = nullptr;
  pkg::SoundAsset* _clip = nullptr;
  eng::Ref<eng::RigidBody> _rb;
  eng::Vec3 _directionShot{0, 0, 1};
  float _force = 0;
  float _timeLife = 4;
  int _countCollision = 0;
  bool _split = false;
  bool _ended = false;
  // The landing in progress, for the spring and the plain blocks to settle between them.
  bool _landing = false;
  bool _sprungInLanding = false;
  bool _endRequested = false;
  double _lastLandingStep = -1;
};

}  // namespace game
