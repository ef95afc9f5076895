#pragma once

#include <memory>
#include <string>

#include "engine/scene/resources.h"
#include "packages/sound/sound_asset_settings.h"

namespace eng {
class AudioMixer;
}

namespace pkg {

/// The volume each mixer group returns to, in decibels, when it is switched on.
/// The comment above each field is its section title for whoever edits the settings.
struct MixerSettings {
  // "Громкость канала музыки"
  float _defaultVolumeMusic = 0;
  // "Громкость канала еффектов"
  float _defaultVolumeEffects = 0;
  // "Громкость канала UI звуков"
  float _defaultVolumeUI = 0;

  float DefaultVolumeMusic() const { return _defaultVolumeMusic; }
  float DefaultVolumeEffects() const { return _defaultVolumeEffects; }
  float DefaultVolumeUI() const { return _defaultVolumeUI; }
};

/// The sound package's settings: the global mixer, whose exposed parameters "VolumeMusic",
/// "VolumeEffects" and "VolumeUI" set the groups' volumes in decibels, and their defaults.
class SoundManagerSettings : public eng::DataAsset {
 public:
  // Set by content.
  std::string _pathSoundAssets;
  // "Ссылка на микшер"
  std::shared_ptr<eng::AudioMixer> _globalMixer;
  // "Настройки микшеров"
  MixerSettings _mixerSettings;

  const std::string& PathSoundAssets() const { return _pathSoundAssets; }
  /// The group back at its default volume; a kind outside the three throws `std::out_of_range`.
  void EnableMixer(SoundAssetType type);
  /// The group silent (-80 dB); a kind outside the three throws `std::out_of_range`.
  void DisableMixer(SoundAssetType type);
};

}  // namespace pkg
