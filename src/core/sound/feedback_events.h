#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/event.h"

namespace core {

/// What feedback animations announce for the run: a sound to play (clip, mixer group, volume,
/// pitch) and a named game moment such as "inventoryOpens".
struct FeedbackEvents {
  eng::Event<const std::shared_ptr<eng::AudioClip>&, eng::AudioMixerGroup*, float, float> sound;
  eng::Event<std::string_view> game;

  static FeedbackEvents& Current();
};

}  // namespace core
