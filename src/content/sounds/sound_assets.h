#pragma once

#include <string_view>

#include "engine/scene/resources.h"

namespace pkg {
class SoundAsset;
}

namespace content::sounds {

inline constexpr const char* kSoundSettingsName = "SoundManagerSettings";

/// Puts the sound package's settings (the mixer with its music, effects and interface groups)
/// and one sound asset for every clip of the sound bank among the resources, each under the
/// clip's name.
void RegisterSoundAssets(eng::Resources& resources);

/// The sound asset of that name, or null before the resources hold it.
pkg::SoundAsset* Find(std::string_view name);
/// Plays the sound asset of that name, when there is one.
void Play(std::string_view name);
/// Stops the sound asset of that name, when there is one.
void Stop(std::string_view name);

/// The sound switch: every group of the mixer back at its volume, or silent.
void SetAllGroups(bool on);

}  // namespace content::sounds
