/*
 * Drops ability changes by copying the base stats over the current ones.
 */
#include "game/weapon/tn_weapon_settings.h"

namespace game {

void TNWeaponSettings::Init() {
  _speedReload = SpeedReload;
  _ballBounces = BallBounces;
  _ballSplit = BallSplit;
  _balloonSpeed = BalloonSpeed;
}

}  // namespace game
