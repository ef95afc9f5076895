#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

class JoystickVirtual;
class TNAimController;
class TNUiManager;
class TNWeaponSettings;
class Weapon;

/// The local side's shooting, beside its launcher: a touch arms a ball, the pull steers the aim
/// marker, the release fires, and the joystick stays off while the weapon reloads. The player
/// shoots only while the match is in play, which is while the launcher component is enabled:
/// out of play a touch does nothing and a finished reload leaves the joystick off.
class TNWeaponController : public eng::Component {
 public:
  // Set by content.
  TNWeaponSettings* weaponSettings = nullptr;
  TNUiManager* uiManager = nullptr;
  /// The side's marker; the launcher beside this component is found when it is created.
  eng::Ref<TNAimController> _target;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  /// Follows the joystick's touch start, direction and release.
  void InitJoystick(JoystickVirtual* joystick);
  /// Any current stat differs from its base.
  bool EnabledParticle() const;
  bool Loaded() const { return _isReload; }

  void StartAim();
  void MoveAim(const eng::Vec3& direction);
  void EndAim();

 private:
  bool InPlay() const;
  void SetJoystick(bool enabled);
  void SetProgress(float progress);

  eng::Ref<JoystickVirtual> _fixedJoystick;
  eng::Ref<Weapon> _weapon;
  bool _isReload = false;
  float _currentTimeReload = 0;
  eng::ScopedConnection _startConnection;
  eng::ScopedConnection _moveConnection;
  eng::ScopedConnection _endConnection;
};

}  // namespace game
