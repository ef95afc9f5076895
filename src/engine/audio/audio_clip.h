#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/wave.h"
#include "engine/scene/resources.h"

namespace eng {

/// A sound ready to play: mono or interleaved stereo float samples at a rate. A clip never
/// changes once made, so the copy the sound device keeps of it stays true; sources hold clips
/// by shared pointer, and content may put them in the resources.
class AudioClip : public DataAsset {
 public:
  /// `interleaved` holds `channels` (1 or 2) samples a frame; throws `std::invalid_argument`
  /// on a bad channel count, rate or length.
  AudioClip(std::string name, std::vector<float> interleaved, int channels, int sampleRate);
  /// A mono clip of a made wave.
  AudioClip(std::string name, const Wave& wave);
  /// Sixteen-bit samples, scaled so that full scale is 1.
  static std::shared_ptr<AudioClip> FromInt16(std::string name, std::span<const std::int16_t> interleaved, int channels,
                                              int sampleRate);

  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
  /// Seconds at the normal pitch.
  float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }
  const std::vector<float>& samples() const { return samples_; }

 private:
  std::vector<float> samples_;
  int channels_;
  int sampleRate_;
};

}  // namespace eng
