#pragma once

namespace plat {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

/// Short vibration patterns. While `enabled` is off, `Play` does nothing: that is the
/// player's vibration switch.
class Haptics {
 public:
  virtual ~Haptics() = default;
  void Play(HapticPreset preset) {
    if (enabled) Pulse(preset);
  }
  bool enabled = true;

 protected:
  virtual void Pulse(HapticPreset preset) = 0;
};

}  // namespace plat
