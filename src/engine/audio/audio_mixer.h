#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/resources.h"

namespace eng {

class AudioMixer;

inline constexpr float kSilenceDb = -80;
inline constexpr float kLoudestDb = 20;

/// A linear gain for a level in decibels: 0 dB is 1, and -80 dB or less is silence.
float DecibelsToGain(float decibels);
/// The level in decibels of a linear gain, -80 at the quietest.
float GainToDecibels(float gain);

/// A node of a mixer's tree. Sources routed to it are scaled by its volume and by every group
/// above it, and a muted group silences everything below it.
class AudioMixerGroup : public Object {
 public:
  AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
      : mixer_(mixer), name_(std::move(name)), parent_(parent) {}

  const std::string& name() const { return name_; }
  AudioMixer& mixer() const { return mixer_; }
  /// Null for the master group.
  AudioMixerGroup* parent() const { return parent_; }

  float volumeDb() const { return volumeDb_; }
  /// Clamped to [-80, 20] dB.
  void SetVolumeDb(float decibels);
  bool muted() const { return muted_; }
  void SetMuted(bool muted) { muted_ = muted; }
  /// The linear gain of this group and all above it.
  float gain() const;

 private:
  AudioMixer& mixer_;
  std::string name_;
  AudioMixerGroup* parent_;
  float volumeDb_ = 0;
  bool muted_ = false;
};

/// A tree of groups under "Master", and the named float parameters it exposes, each in
/// decibels and bound to one group's volume. Content makes a mixer, adds its groups by name,
/// exposes their volumes ("VolumeMusic") and routes sources to the groups.
class AudioMixer : public DataAsset {
 public:
  explicit AudioMixer(std::string name = "Mixer");
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  AudioMixerGroup& master() { return *groups_.front(); }
  /// A new group under `parent` (the master when null); the name must be new in this mixer.
  AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
  AudioMixerGroup* FindGroup(std::string_view name) const;

  /// Binds `parameter` to the volume of `group`, which must belong to this mixer.
  void ExposeVolume(std::string parameter, AudioMixerGroup& group);
  /// Sets an exposed parameter in decibels; false when no such parameter is exposed.
  bool SetFloat(std::string_view parameter, float decibels);
  /// The value of an exposed parameter, or nothing when no such parameter is exposed.
  std::optional<float> GetFloat(std::string_view parameter) const;

 private:
  struct Parameter {
    std::string name;
    AudioMixerGroup* group;
  };
  const Parameter* FindParameter(std::string_view name) const;

  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<Parameter> parameters_;
};

}  // namespace eng
