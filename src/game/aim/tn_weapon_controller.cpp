/*
 * Joystick events drive the aim marker and the weapon while `_isReload` is true, which here means
 * loaded and ready. Ending an aim fires, clears that flag and switches the joystick off; the frame
 * step then counts the reload down, reports progress and makes both ready again. Start and move
 * events are ignored during the countdown or while the weapon is disabled.
 */
#include "game/aim/tn_weapon_controller.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "game/aim/joystick_virtual.h"
#include "game/aim/tn_aim_controller.h"
#include "game/ui/tn_ui_manager.h"
#include "game/weapon/tn_weapon_settings.h"
#include "game/weapon/weapon.h"

namespace game {

void TNWeaponController::OnCreate() { _weapon = GetComponent<Weapon>(); }

void TNWeaponController::OnStart() {
  if (_weapon && _target) _weapon->SetTarget(_target->transform());
  if (weaponSettings) weaponSettings->Init();
}

void TNWeaponController::OnDisable() {
  _startConnection.Disconnect();
  _moveConnection.Disconnect();
  _endConnection.Disconnect();
}

void TNWeaponController::InitJoystick(JoystickVirtual* joystick) {
  _fixedJoystick = joystick;
  if (!joystick) return;
  _startConnection = joystick->handleStartInput.Subscribe(*this, [this] { StartAim(); });
  _endConnection = joystick->handleEndInput.Subscribe(*this, [this] { EndAim(); });
  _moveConnection =
      joystick->handleUpdateDirection.Subscribe(*this, [this](eng::Vec3 direction) { MoveAim(direction); });
}

bool TNWeaponController::EnabledParticle() const {
  if (!weaponSettings) return false;
  return weaponSettings->EnabledBounces() || weaponSettings->EnabledSplit() || weaponSettings->EnableSpeed() ||
         weaponSettings->EnabledSpeedAim();
}

bool TNWeaponController::InPlay() const { return _weapon && _weapon->enabled(); }

void TNWeaponController::SetJoystick(bool enabled) {
  if (_fixedJoystick) _fixedJoystick->SetEnabled(enabled);
}

void TNWeaponController::SetProgress(float progress) {
  if (uiManager) uiManager->SetProgressReload(progress);
}

void TNWeaponController::StartAim() {
  if (!_isReload || !InPlay()) return;
  int bounces = weaponSettings ? weaponSettings->GetBallBounces() : 0;
  bool split = weaponSettings && weaponSettings->GetBallSplit() > 0;
  _weapon->StartAim(bounces, split, EnabledParticle());
  if (_target) _target->StartAim();
}

void TNWeaponController::MoveAim(const eng::Vec3& direction) {
  if (!_isReload || !InPlay() || !_target) return;
  _target->SetDirection(direction * 0.9f);
  // Length sets the speed up to the full one: 0.5 with a default of 2 gives 1, and anything longer
  // than 1 gives 2.
  _target->SetSpeed(std::min(glm::length(direction), 1.0f) * _target->DefaultSpeed());
}

void TNWeaponController::EndAim() {
  if (!InPlay()) return;
  if (_target) {
    _target->SetDirection(eng::Vec3(0));
    _target->SetSpeed(0);
  }
  // Cleared before the joystick is switched off, because the joystick raises a zero direction when
  // disabled and MoveAim then ignores it.
  _isReload = false;
  SetJoystick(false);
  SetProgress(0);
  // Fires while the marker, which is the weapon's target, still stands at the aimed point; the
  // EndAim below sends it back to rest.
  _weapon->Shot();
  if (_target) _target->EndAim();
}

void TNWeaponController::OnFrame() {
  if (_isReload) return;
  float reload = weaponSettings ? weaponSettings->GetSpeedReload() : 0;
  _currentTimeReload -= engine().time().smoothDelta();
  // With a reload of 2 and 0.5 left, progress is 1 - 0.25 = 0.75. A reload of zero reports full
  // progress instead of dividing by zero.
  SetProgress(reload > 0 ? 1 - _currentTimeReload / reload : 1);
  if (_currentTimeReload > 0) return;
  _isReload = true;
  if (InPlay()) SetJoystick(true);
  // Sets up the next countdown now, so EndAim only has to clear the flag to start it.
  _currentTimeReload = reload;
  SetProgress(0);
}

}  // namespace game
