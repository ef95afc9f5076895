#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/wave.h"
#include "engine/scene/resources.h"

namespace eng {

/// A sound ready to play: mono or interleaved stereo samples at a rate, kept in 16 bits, all
/// that anyone hears and half the memory of floats. A clip never changes once made, so the copy
/// the sound device keeps of it stays true; sources hold clips by shared pointer, and content
/// may put them in the resources.
class AudioClip : public DataAsset {
 public:
  /// `interleaved` holds `channels` (1 or 2) samples a frame, full scale at 1, clipped beyond;
  /// throws `std::invalid_argument` on a bad channel count, rate or length.
  AudioClip(std::string name, const std::vector<float>& interleaved, int channels, int sampleRate);
  /// A mono clip of a made wave.
  AudioClip(std::string name, const Wave& wave);
  /// Sixteen-bit samples, full scale at 32 768.
  using Pcm = std::shared_ptr<const std::vector<std::int16_t>>;
  static Pcm Encode(std::span<const float> samples);
  /// Sixteen-bit samples, kept as they are.
  static std::shared_ptr<AudioClip> FromInt16(std::string name, std::span<const std::int16_t> interleaved, int channels,
                                              int sampleRate);
  /// A clip of samples that other clips may share, such as those made once for every run.
  static std::shared_ptr<AudioClip> Sharing(std::string name, Pcm pcm, int channels, int sampleRate);

  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  std::size_t frames() const { return pcm_->size() / static_cast<std::size_t>(channels_); }
  /// Seconds at the normal pitch.
  float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }
  /// The samples as kept, full scale at 32 768.
  std::span<const std::int16_t> pcm() const { return *pcm_; }
  /// The samples scaled so that full scale is 1.
  std::vector<float> samples() const;

 private:
  void Check() const;

  Pcm pcm_;
  int channels_;
  int sampleRate_;
};

}  // namespace eng
