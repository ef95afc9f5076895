#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/template.h"

namespace eng {
class Animator;
class Material;
class Rig;
class SceneObject;
class Transform;
}  // namespace eng

namespace game {

class Bullet;
class TNPlayerController;
class Trajectory;
class TypePlayerSettings;

/// A side's launcher, on child 0 of the side object. It turns toward the side's aim marker,
/// shows the aim line while aiming, holds an armed ball and fires it at `angleDegrees` with the
/// speed that lands it on the marker.
class Weapon : public eng::Component {
 public:
  enum class TypeWeapon { Slingshot = 0, Human = 1 };

  // Set by content.
  TypePlayerSettings* _settings = nullptr;
  eng::Ref<eng::SceneObject> _modelSlingShot;
  eng::Ref<eng::SceneObject> _modelHuman;
  eng::Ref<eng::Rig> _rigHand;
  eng::Ref<eng::Animator> _animator;
  eng::Ref<Trajectory> trajectory;
  std::shared_ptr<eng::Template> prefabBullet;
  eng::Ref<eng::SceneObject> pointSpawnBullet;
  float angleDegrees = 45;
  std::shared_ptr<eng::Material> lineMaterial;

  /// Raised after every shot.
  eng::Event<> handleShot;

  void OnEnable() override;
  void OnDisable() override;
  /// Turns toward the marker and, while aiming, updates the aim line and the ball's place.
  void OnFixedStep() override;

  TypeWeapon CurrentType() const { return _currentType; }
  /// Shows the model of the type; another value throws `std::out_of_range`.
  void CurrentType(TypeWeapon type);
  void Init(TNPlayerController* side) { _playerData = side; }
  void SetTarget(eng::Transform& target);
  eng::Transform* Target() const;
  float DistanceAim() const { return _distanceAim; }
  /// Stores the distance and stretches the aim line's texture with it.
  void DistanceAim(float distance);
  Bullet* CurrentBullet() const { return _currentBullet.Get(); }

  /// Arms a ball unless one is armed (that one keeps its stats) and shows the aim line.
  void StartAim(int bounces, bool split, bool boosted);
  /// Fires the armed ball, if any, and hides the aim line.
  void Shot();

 private:
  void Turn(eng::Transform& target);
  void ShowAimLine(bool shown);
  float SpeedFor(const Bullet& ball) const;
  void SetHandWeight(float weight);

  TypeWeapon _currentType = TypeWeapon::Slingshot;
  TNPlayerController* _playerData = nullptr;
  eng::Ref<eng::SceneObject> _target;
  eng::Ref<Bullet> _currentBullet;
  float _distanceAim = 0;
  bool _startAim = false;
  eng::ScopedConnection _typeConnection;
};

}  // namespace game
