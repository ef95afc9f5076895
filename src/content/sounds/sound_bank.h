#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace content::sounds {

/// Every sound of the game, made in code the first time it is asked for and kept from then on,
/// so that each clip is built once however many sources play it. Names are those of
/// `sound_names.h`. Main thread only.
class SoundBank {
 public:
  /// The clip of that name; throws `std::out_of_range` for a name the bank does not know.
  std::shared_ptr<eng::AudioClip> Get(std::string_view name);
  /// The clip a multiplier of that factor sounds (2, 3 or 5); throws for another factor.
  std::shared_ptr<eng::AudioClip> Multiplier(int factor);
  /// Every name the bank knows, effects first and the music loops last.
  static std::span<const std::string_view> Names();

 private:
  std::map<std::string, std::shared_ptr<eng::AudioClip>, std::less<>> made_;
};

}  // namespace content::sounds
