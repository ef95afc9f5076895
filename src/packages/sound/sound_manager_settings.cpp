/*
 * Switches a kind of sound on or off by writing its volume parameter on the global mixer. Without
 * a mixer, a valid kind changes nothing.
 */
#include "packages/sound/sound_manager_settings.h"

#include <stdexcept>

#include "engine/audio/audio_mixer.h"

namespace pkg {
namespace {
const char* ParameterOf(SoundAssetType type) {
  switch (type) {
    case SoundAssetType::Music: return "VolumeMusic";
    case SoundAssetType::Effects: return "VolumeEffects";
    case SoundAssetType::UI: return "VolumeUI";
  }
  // Reached only by a value cast from outside the enum.
  throw std::out_of_range("soundType");
}

float DefaultOf(const MixerSettings& settings, SoundAssetType type) {
  switch (type) {
    case SoundAssetType::Music: return settings.DefaultVolumeMusic();
    case SoundAssetType::Effects: return settings.DefaultVolumeEffects();
    case SoundAssetType::UI: return settings.DefaultVolumeUI();
  }
  throw std::out_of_range("soundType");
}
}  // namespace

void SoundManagerSettings::EnableMixer(SoundAssetType type) {
  // Both lookups come before the mixer test, so a bad kind throws even without a mixer. With a
  // music default of -6, "VolumeMusic" is set to -6.
  const char* parameter = ParameterOf(type);
  float volume = DefaultOf(_mixerSettings, type);
  if (_globalMixer) _globalMixer->SetFloat(parameter, volume);
}

void SoundManagerSettings::DisableMixer(SoundAssetType type) {
  const char* parameter = ParameterOf(type);
  if (_globalMixer) _globalMixer->SetFloat(parameter, eng::kSilenceDb);
}

}  // namespace pkg
