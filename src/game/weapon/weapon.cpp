/*
 * Turns the launcher toward its marker on each physics step and fires the armed ball at the speed
 * that lands it there. While aiming, the step also redraws the line, tilts the spawn point and
 * draws it back; Shot later fires along that point's forward axis. Init has to set the side before
 * StartAim, because a ball takes its side when it is armed.
 */
#include "game/weapon/weapon.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/animation/animator.h"
#include "engine/render/animation/rig.h"
#include "engine/render/resources/material.h"
#include "game/board/player.h"
#include "game/board/tn_player_controller.h"
#include "game/weapon/ballistics.h"
#include "game/weapon/bullet.h"
#include "game/weapon/trajectory.h"
#include "game/weapon/type_player_settings.h"

namespace game {
namespace {
constexpr float kTurnRate = 10;
constexpr float kPullRate = 2;
constexpr float kPullBack = 1.5f;
constexpr float kPullDistance = 8;

// Negative means downward, the sign LaunchSpeed expects.
float Gravity() {
  auto* physics = eng::engine().Find<eng::Physics>();
  return physics ? physics->gravity().y : -9.81f;
}
}  // namespace

void Weapon::OnEnable() {
  if (!_settings) return;
  // Picks up a type set while this was disabled; the subscription reports only later writes.
  CurrentType(_settings->CurrentType());
  _typeConnection = _settings->HandleUpdateType.Subscribe(*this, [this](TypeWeapon type) { CurrentType(type); });
}

void Weapon::OnDisable() { _typeConnection.Disconnect(); }

void Weapon::OnFixedStep() {
  if (!_target) return;
  Turn(_target->transform());
  if (!_startAim || !pointSpawnBullet) return;
  eng::Transform& spawn = pointSpawnBullet->transform();
  if (trajectory) trajectory->Show(spawn.position(), _target->transform().position());
  // SpeedFor solves for this same angle, so changing only one of the two makes shots miss the
  // marker.
  spawn.SetLocalRotation(eng::Euler(-angleDegrees, 0, 0));
  // The further the marker, the further back the ball sits, up to kPullBack units.
  eng::Vec3 local = spawn.localPosition();
  // A marker 4 units away gives z = -0.75; from 8 units on it stays at -1.5.
  eng::Vec3 goal(0, local.y, -kPullBack * eng::Clamp01(_distanceAim / kPullDistance));
  // Closes a part of the gap per step, 4% at a delta of 0.02 s; the clamp prevents overshooting on
  // a long one.
  spawn.SetLocalPosition(local + (goal - local) * eng::Clamp01(kPullRate * engine().time().smoothDelta()));
}

void Weapon::Turn(eng::Transform& target) {
  // Launcher and marker are siblings under an unrotated side object: their local places compare.
  eng::Vec3 to = target.localPosition() - transform().localPosition();
  DistanceAim(glm::length(to));
  eng::Vec3 flat(to.x, 0, to.z);
  // A marker straight above or below gives no heading, so the launcher keeps its rotation.
  if (glm::dot(flat, flat) < 1e-10f) return;
  float factor = eng::Clamp01(engine().time().smoothDelta() * kTurnRate);
  transform().SetRotation(eng::Lerp(transform().rotation(), eng::LookRotation(flat), factor));
}

void Weapon::CurrentType(TypeWeapon type) {
  _currentType = type;
  switch (type) {
    case TypeWeapon::Slingshot:
    case TypeWeapon::Human:
      if (_modelHuman) _modelHuman->SetActive(type == TypeWeapon::Human);
      if (_modelSlingShot) _modelSlingShot->SetActive(type == TypeWeapon::Slingshot);
      return;
  }
  throw std::out_of_range("launcher type out of range");
}

void Weapon::SetTarget(eng::Transform& target) { _target = target.object(); }

eng::Transform* Weapon::Target() const { return _target ? &_target->transform() : nullptr; }

void Weapon::DistanceAim(float distance) {
  _distanceAim = distance;
  // The scale runs from 5 at distance 0 to 40 at 30 and beyond; 15 gives 22.5.
  if (lineMaterial) lineMaterial->mainTextureScale = eng::Vec2(5 + 35 * eng::Clamp01(distance / 30), 1);
}

void Weapon::SetHandWeight(float weight) {
  if (_rigHand) _rigHand->weight = weight;
}

void Weapon::ShowAimLine(bool shown) {
  if (trajectory) trajectory->SetEnabled(shown);
}

void Weapon::StartAim(int bounces, bool split, bool boosted) {
  // A ball already armed is kept, but aiming still starts below.
  if (!_currentBullet && prefabBullet && pointSpawnBullet) {
    auto& made = engine().Instantiate(*prefabBullet, &pointSpawnBullet->transform());
    Bullet* ball = made.GetComponent<Bullet>();
    if (!ball) throw std::logic_error("the ball template has no Bullet on its root");
    _currentBullet = ball;
    Player* side = _playerData ? _playerData->currentPlayer : nullptr;
    ball->Init(_playerData, bounces, split, boosted, side ? side->clipCollisionBullet : nullptr);
    switch (_currentType) {
      case TypeWeapon::Human: SetHandWeight(1); break;
      case TypeWeapon::Slingshot: break;
      default: throw std::out_of_range("launcher type out of range");
    }
  }
  ShowAimLine(true);
  _startAim = true;
}

// Needs `pointSpawnBullet`, which Shot checks first. Without a marker it aims at the world origin.
float Weapon::SpeedFor(const Bullet& ball) const {
  eng::Vec3 target = _target ? _target->transform().position() : eng::Vec3(0);
  eng::Vec3 start = pointSpawnBullet->transform().position();
  float distance = glm::length(eng::Vec2(target.x - start.x, target.z - start.z));
  // The marker lies on the blocks' top, which the ball touches with its centre a radius above.
  float height = target.y + ball.Radius() - start.y;
  float angle = angleDegrees * eng::kDegToRad;
  float step = eng::Time::kFixedStep;
  float speed = LaunchSpeed(distance, height, angle, Gravity(), step);
  // The touch is found at the first step that reaches it, on average half a step's travel
  // past it: aim that much short.
  float lead = 0.5f * speed * std::cos(angle) * step;
  // The first solution only serves to estimate the lead: speed 10 at 45 degrees with a 0.02 s step
  // shortens the distance by about 0.07. The floor at 0 keeps a very near marker from ending up
  // behind the launcher.
  return LaunchSpeed(std::max(distance - lead, 0.0f), height, angle, Gravity(), step);
}

void Weapon::Shot() {
  if (Bullet* ball = _currentBullet.Get(); ball && pointSpawnBullet) {
    float speed = SpeedFor(*ball);
    // Detached with its world placement kept, so the launcher's further turning does not carry the
    // ball along.
    ball->transform().SetParent(nullptr, true);
    ball->Shot(pointSpawnBullet->transform().forward(), speed);
    // Raised while `_currentBullet` still holds the fired ball, so a listener can read it, but a
    // StartAim from there would not arm a new one.
    handleShot.Raise();
    switch (_currentType) {
      case TypeWeapon::Human:
        // Letting go of the ball is what allows the next StartAim to arm another.
        _currentBullet.Reset();
        if (_animator) _animator->SetTrigger("Shot");
        SetHandWeight(0);
        break;
      case TypeWeapon::Slingshot: _currentBullet.Reset(); break;
      default: throw std::out_of_range("launcher type out of range");
    }
  }
  // Aiming ends even when no ball was armed; in that case no shot event is raised.
  ShowAimLine(false);
  _startAim = false;
}

}  // namespace game
