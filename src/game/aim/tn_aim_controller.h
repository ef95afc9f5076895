#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace eng {
class SceneObject;
}

namespace game {

class TypeBlockSettings;

/// The local side's aim marker on the ground: the launcher's target. It moves along its own axes
/// in the direction and at the speed the shooting controller gives it, and stays within the
/// bounds of the current block look, always at their lower height.
class TNAimController : public eng::Component {
 public:
  // Set by content. `_speedMove` is the full speed until the marker is created, then the speed.
  TypeBlockSettings* _settings = nullptr;
  float _speedMove = 2;
  eng::Vec3 _minPosDefault{-8.5f, 0, -21.5f};
  eng::Vec3 _maxPosDefault{8.5f, 0, 5.5f};
  eng::Vec3 _minPosGrass{-8.5f, 0, -21.5f};
  eng::Vec3 _maxPosGrass{8.5f, 0, 5.5f};
  eng::Ref<eng::SceneObject> _aimObject;
  eng::Ref<eng::SceneObject> _spriteObject;

  /// Where the marker rests, under its parent.
  static constexpr eng::Vec3 kRestPosition{-0.7f, 0, -1.28f};

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  /// The bounds for the current look; another look throws `std::out_of_range`.
  const eng::Vec3& MinPos() const;
  const eng::Vec3& MaxPos() const;
  /// Shows the marker, still.
  void StartAim();
  /// Hides the marker and puts it back at rest.
  void EndAim();
  void Move(const eng::Vec3& direction, float speed);
  void SetDirection(const eng::Vec3& direction) { _direction = direction; }
  void SetSpeed(float speed) { _speedMove = speed; }
  float DefaultSpeed() const { return _defaultSpeed; }
  const eng::Vec3& Direction() const { return _direction; }

 private:
  void Show(bool shown);

  float _defaultSpeed = 0;
  eng::Vec3 _direction{0};
};

}  // namespace game
