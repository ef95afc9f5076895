#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace eng {
class SceneObject;
}

namespace game {

class Block;
class TNLevelManager;
class TNPlayerManager;
class TNWeaponSettings;
class Weapon;

/// The computer side, beside its launcher. It repeats one cycle: wait, pick a target, glide its
/// marker there with a ball armed, and fire once the marker has arrived. The larger its share of
/// the board, the shorter the wait. The pro variant aims at blocks it does not own yet.
class TNAiController : public eng::Component {
 public:
  // Set by content.
  TNWeaponSettings* weaponSettings = nullptr;
  TNPlayerManager* _playerManager = nullptr;
  TNLevelManager* _levelManager = nullptr;
  eng::Ref<eng::SceneObject> _target;
  eng::Ref<eng::SceneObject> _centerPoint;
  bool _isProAi = false;
  /// The rectangle (x and z) of random targets.
  eng::Vec3 minPosition{-8.5f, 0, -21.5f};
  eng::Vec3 maxPosition{8.5f, 0, 5.5f};

  /// Where the marker waits while a target is sought.
  static constexpr eng::Vec3 kParkPosition{0, 0, -8.03f};
  /// How close the marker must come to the target before the shot.
  static constexpr float kShotDistance = 0.3f;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;

  float CurrentPercent() const { return _currentPercent; }
  /// Stores the share and sets the wait before the next target from it.
  void CurrentPercent(float share);
  float TimeFindTarget() const { return _timeFindTarget; }
  /// A random block that is free or the player's; null when there is none.
  Block* GetFreeBlock() const;
  bool HasTarget() const { return _hasTarget; }
  const eng::Vec3& CurrentTarget() const { return _currentTarget; }

 private:
  eng::Routine FindTarget();
  eng::Vec3 ChooseTarget() const;

  eng::Ref<Weapon> _weapon;
  eng::Vec3 _currentTarget{0};
  bool _hasTarget = false;
  float _timeFindTarget = 0;
  float _currentPercent = 0;
  eng::ScopedConnection _percentConnection;
};

}  // namespace game
