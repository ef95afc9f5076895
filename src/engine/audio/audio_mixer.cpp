/*
 * Converts between decibels and linear gain, and scales sound through a tree of groups. Each group
 * keeps its own level in decibels, and `gain` multiplies the levels from the group up to the
 * master when asked, so a change anywhere above needs no update below. Exposed parameters are
 * names bound to a group's volume and store no value of their own.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace eng {

float DecibelsToGain(float decibels) {
  if (decibels <= kSilenceDb) return 0;
  // 20 dB gives 10, and -20 dB gives 0.1.
  return std::pow(10.0f, decibels / 20.0f);
}

float GainToDecibels(float gain) {
  // The threshold sits just above -80 dB because the gain at exactly -80 is 0. It also keeps zero
  // and negative gains away from the logarithm.
  if (gain <= DecibelsToGain(kSilenceDb + 0.001f)) return kSilenceDb;
  return std::max(kSilenceDb, 20.0f * std::log10(gain));
}

void AudioMixerGroup::SetVolumeDb(float decibels) { volumeDb_ = std::clamp(decibels, kSilenceDb, kLoudestDb); }

float AudioMixerGroup::gain() const {
  float gain = 1;
  for (const AudioMixerGroup* group = this; group; group = group->parent_) {
    if (group->muted_) return 0;
    // Gains multiply where decibels add: a group at -20 dB under a master at -20 dB gives 0.1 *
    // 0.1 = 0.01, or -40 dB.
    gain *= DecibelsToGain(group->volumeDb_);
  }
  return gain;
}

AudioMixer::AudioMixer(std::string mixerName) {
  name = std::move(mixerName);
  // The master must stay first, since `master()` returns the front group. Groups are held by
  // pointer, so references to them survive growth of the vector.
  groups_.push_back(std::make_unique<AudioMixerGroup>(*this, "Master", nullptr));
}

AudioMixerGroup& AudioMixer::AddGroup(std::string groupName, AudioMixerGroup* parent) {
  // The search covers the master too, so a second "Master" is refused.
  if (FindGroup(groupName)) throw std::invalid_argument("mixer '" + name + "' already has a group '" + groupName + "'");
  if (parent && &parent->mixer() != this) {
    throw std::invalid_argument("mixer '" + name + "': the parent group is another mixer's");
  }
  groups_.push_back(std::make_unique<AudioMixerGroup>(*this, std::move(groupName), parent ? parent : &master()));
  return *groups_.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view groupName) const {
  for (auto& group : groups_) {
    if (group->name() == groupName) return group.get();
  }
  return nullptr;
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup& group) {
  if (&group.mixer() != this) {
    throw std::invalid_argument("mixer '" + name + "': group '" + group.name() + "' is another mixer's");
  }
  if (FindParameter(parameter)) throw std::invalid_argument("mixer '" + name + "' already exposes '" + parameter + "'");
  parameters_.push_back({std::move(parameter), &group});
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  const Parameter* found = FindParameter(parameter);
  if (!found) return false;
  // The group clamps the value, so setting 30 reads back as 20 from `GetFloat`.
  found->group->SetVolumeDb(decibels);
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  const Parameter* found = FindParameter(parameter);
  if (!found) return std::nullopt;
  return found->group->volumeDb();
}

// The pointer leads into the vector, so it holds only until the next `ExposeVolume`.
const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view parameterName) const {
  auto it = std::find_if(parameters_.begin(), parameters_.end(), [&](auto& p) { return p.name == parameterName; });
  return it == parameters_.end() ? nullptr : &*it;
}

}  // namespace eng
