/*
 * Takes a ball from armed through flying to ended and settles each landing. Init holds it
 * kinematic, Shot frees it and starts its life, and OnContact passes at most one block per physics
 * step to Land. The block may call Spring or EndOnLanding while Land waits for it; Land then
 * paints, plays the impact, splits and bounces. Ending is final, since `_ended` stops later shots
 * and contacts.
 */
#include "game/weapon/bullet.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/board/block.h"
#include "game/board/player.h"
#include "game/board/tn_player_controller.h"
#include "packages/sound/sound_asset.h"

namespace game {
namespace {
constexpr float kLifeSeconds = 4;
constexpr float kSpinDegrees = 5;
constexpr float kParticleSeconds = 2;
constexpr float kSplitRise = 0.5f;

void Tint(eng::SceneObject& object, const eng::Color& color) {
  if (auto* particles = object.GetComponent<eng::ParticleSystem>())
    particles->startColor = particles->startColorAlt = color;
  if (auto* mesh = object.GetComponent<eng::MeshRenderer>()) mesh->tint = color;
}

/// Up and outward at random: (u.x, 1, u.z) for a random point u on the unit sphere.
eng::Vec3 RandomUpward() {
  // The horizontal part is at most 1 long against a rise of 1, so the result climbs at 45 degrees
  // or steeper: u = (0.6, 0, 0.8) gives about (0.42, 0.71, 0.57).
  eng::Vec3 u = eng::engine().random().OnUnitSphere();
  eng::Vec3 direction(u.x, 1, u.z);
  float length = glm::length(direction);
  return length > 1e-5f ? direction / length : eng::Vec3(0);
}
}  // namespace

void Bullet::OnCreate() { _rb = GetComponent<eng::RigidBody>(); }

void Bullet::Init(TNPlayerController* side, int bounces, bool split, bool boosted, packages::SoundAsset* clip) {
  // A kinematic body ignores gravity, so the armed ball stays on its launcher.
  if (_rb) _rb->SetKinematic(true);
  _currentPlayer = side;
  if (_renderer && side && side->currentPlayer) _renderer->material = side->currentPlayer->playerColorHero;
  _countCollision = bounces;
  _split = split;
  if (_particleMissiline) _particleMissiline->SetActive(boosted);
  _clip = clip;
  _currentState = StateBullet::WaitShot;
  if (_rb) _rb->SetVelocity(eng::Vec3(0));
}

void Bullet::Shot(const eng::Vec3& direction, float force) {
  // Land can get here after ending the ball in the same landing.
  if (_ended) return;
  _force = force;
  if (_rb) {
    // Clears the speed left from the fall, so a re-launch depends on the force alone.
    _rb->SetVelocity(eng::Vec3(0));
    _rb->SetKinematic(false);
    // An impulse changes speed by force / mass, so `force` equals the launch speed only for a mass
    // of 1.
    _rb->AddForce(direction * force, eng::ForceMode::Impulse);
  }
  // Taken from the ball's facing, not from `direction`; Spring and the bounce in Land launch along
  // it.
  _directionShot = transform().forward();
  CurrentState(StateBullet::Fly);
  _timeLife = kLifeSeconds;
}

void Bullet::Spring() {
  if (_ended) return;
  if (_landing) _sprungInLanding = true;
  Shot(_directionShot, _force);
}

void Bullet::EndOnLanding() {
  if (_landing) {
    // Only noted here, because a spring may still answer in the same landing, before or after this
    // call; Land decides once the block is done.
    _endRequested = true;
  } else {
    DisableBullet();
  }
}

void Bullet::CurrentState(StateBullet state) {
  _currentState = state;
  switch (state) {
    case StateBullet::Disable:
      _ended = true;
      if (_rb) {
        _rb->SetKinematic(true);
        _rb->SetVelocity(eng::Vec3(0));
      }
      eng::Destroy(object());
      return;
    case StateBullet::WaitShot: return;
    case StateBullet::Fly:
      if (_trailRenderer) _trailRenderer->SetEnabled(true);
      return;
  }
  throw std::out_of_range("ball state out of range");
}

float Bullet::Radius() const {
  auto* sphere = GetComponent<eng::SphereCollider>();
  if (!sphere) return 0;
  // The largest axis counts, and abs covers mirrored scales: radius 0.5 at scale (1, -2, 1) gives
  // 1.
  eng::Vec3 scale = glm::abs(transform().lossyScale());
  return sphere->radius() * std::max({scale.x, scale.y, scale.z});
}

void Bullet::OnFrame() {
  if (_currentState != StateBullet::Fly) return;
  if (_model) _model->transform().Rotate(eng::Vec3(kSpinDegrees, 0, 0));
  _timeLife -= engine().time().smoothDelta();
  if (_timeLife <= 0) DisableBullet();
}

void Bullet::OnContact(const eng::Contact& contact) {
  if (_currentState != StateBullet::Fly || _ended || !contact.other) return;
  Block* block = contact.other->GetComponent<Block>();
  if (!block) return;
  // The contacts of one step come nearest first: the ball lands once, on the nearest block.
  double step = engine().time().fixedTime();
  if (step == _lastLandingStep) return;
  _lastLandingStep = step;
  Land(*block);
}

void Bullet::Land(Block& block) {
  _landing = true;
  _sprungInLanding = false;
  _endRequested = false;
  block.OnCollisionBullet(*this);
  _landing = false;
  // An ended ball still paints, plays its impact and may split below; `_ended` only keeps it from
  // launching again.
  if (_endRequested && !_sprungInLanding) DisableBullet();

  if (_currentPlayer) block.PaintBlock(*_currentPlayer);
  PlayImpact();
  // Halved before the split and the bounce, so both use the lower force: 12 becomes 6, then 3 at
  // the next landing. A spring has already launched with the full force.
  _force *= 0.5f;
  // Runs before the count drops: with 2 bounces left both copies get 2, while this ball goes on
  // with 1.
  if (_split) SplitInTwo();
  if (_countCollision >= 1) {
    Shot(_directionShot, _force);
    --_countCollision;
  }
}

void Bullet::PlayImpact() {
  if (_clip) _clip->Play();
  if (!_prefabParticle) return;
  auto& made = engine().Instantiate(*_prefabParticle, transform().position(), eng::Quat(1, 0, 0, 0));
  // Scheduled before the side is checked, so an effect without a side is removed as well.
  engine().Destroy(made, kParticleSeconds);
  Player* side = _currentPlayer ? _currentPlayer->currentPlayer : nullptr;
  if (!side) return;
  Tint(made, side->colorParticle);
  for (eng::Transform* child : made.transform().children()) Tint(child->object(), side->colorParticle);
}

void Bullet::SplitInTwo() {
  const eng::Template* origin = object().origin();
  if (!origin) return;
  for (int copy = 0; copy < 2; ++copy) {
    eng::Vec3 at = transform().position() + eng::Vec3(0, kSplitRise, 0);
    auto& made = engine().Instantiate(*origin, at, eng::Quat(1, 0, 0, 0));
    Bullet* ball = made.GetComponent<Bullet>();
    if (!ball) return;
    // Passing false for `split` keeps the copies from splitting in turn. Init must come before
    // Shot, as it makes the body kinematic and clears its velocity.
    ball->Init(_currentPlayer, _countCollision, false, true, _clip);
    ball->Shot(RandomUpward(), _force);
  }
}

}  // namespace game
