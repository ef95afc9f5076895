#pragma once

#include "engine/scene/resources.h"

namespace game {

/// A side's shooting stats: the base values content sets and the current ones that abilities
/// change for a while. The Add operations start an ability's effect, the Take ones end it.
class TNWeaponSettings : public eng::DataAsset {
 public:
  // Set by content: the base values.
  /// Seconds of the local side's reload; the computer's wait between shots.
  float SpeedReload = 1;
  /// Re-launches a ball may make.
  int BallBounces = 0;
  /// Above 0: balls split when they land.
  int BallSplit = 0;
  /// Speed factor of the computer's aim marker.
  float BalloonSpeed = 1;

  /// The current values become the base ones.
  void Init();

  float GetSpeedReload() const { return _speedReload; }
  int GetBallBounces() const { return _ballBounces; }
  int GetBallSplit() const { return _ballSplit; }
  float GetBalloonSpeed() const { return _balloonSpeed; }

  // Whether an ability changes the stat now.
  bool EnableSpeed() const { return _speedReload != SpeedReload; }
  bool EnabledBounces() const { return _ballBounces != BallBounces; }
  bool EnabledSplit() const { return _ballSplit != BallSplit; }
  bool EnabledSpeedAim() const { return _balloonSpeed != BalloonSpeed; }

  /// A shorter reload by `seconds`.
  void AddSpeedReload(float seconds) { _speedReload -= seconds; }
  void AddBallBounces(int count) { _ballBounces += count; }
  void AddBallSplit(int count) { _ballSplit += count; }
  void AddBalloonSpeed(float speed) { _balloonSpeed += speed; }
  void TakeSpeedReload() { _speedReload = SpeedReload; }
  void TakeBallBounces() { _ballBounces = BallBounces; }
  void TakeBallSplit() { _ballSplit = BallSplit; }
  void TakeBalloonSpeed() { _balloonSpeed = BalloonSpeed; }

 private:
  float _speedReload = 1;
  int _ballBounces = 0;
  int _ballSplit = 0;
  float _balloonSpeed = 1;
};

}  // namespace game
