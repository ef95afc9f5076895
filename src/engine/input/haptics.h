#pragma once

#include <optional>
#include <vector>

#include "engine/subsystem.h"

namespace eng {

/// The short vibration patterns a game plays, named by how they feel.
enum class HapticPreset {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact
};

/// Plays haptic presets on the device's vibration motor: a haptic device or a rumbling game
/// controller found by `Open`. Without one the presets are still accepted (and recorded), so a
/// desktop runs the same code as a phone. While the global switch is off every preset is silent.
class Haptics : public Subsystem {
 public:
  Haptics();
  ~Haptics() override;
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;

  /// Looks for a device to rumble; says once, as an info line, when there is none.
  void Open();
  bool hasDevice() const { return device_ != nullptr || controller_ != nullptr; }

  /// The global switch; on until switched off.
  void SetEnabled(bool enabled);
  bool enabled() const { return enabled_; }

  /// Starts the preset's pattern; later pulses of it follow on the frames they fall due.
  void Play(HapticPreset preset);
  /// The last preset that played (the switch was on), and how many have played.
  std::optional<HapticPreset> lastPlayed() const { return lastPlayed_; }
  int playedCount() const { return playedCount_; }

  void BeginFrame() override;
  void Quit() override;

 private:
  struct Due {
    double at;
    float low;
    float high;
    int milliseconds;
  };
  void Rumble(float low, float high, int milliseconds);
  void Close();
  double Now() const;

  void* device_ = nullptr;      // SDL_Haptic
  void* controller_ = nullptr;  // SDL_GameController
  bool subsystemsUp_ = false;
  bool enabled_ = true;
  std::optional<HapticPreset> lastPlayed_;
  int playedCount_ = 0;
  std::vector<Due> due_;
};

}  // namespace eng
