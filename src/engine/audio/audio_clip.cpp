/*
 * Holds sound as one shared block of 16-bit samples with a channel count and a rate. Floats are
 * encoded on the way in and decoded again on request. Each way of making a clip ends in `Check`,
 * which throws, so a finished clip has one or two channels, a positive rate and whole frames.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace eng {
namespace {
constexpr float kFullScale = 32768.0f;
}  // namespace

AudioClip::Pcm AudioClip::Encode(std::span<const float> samples) {
  auto pcm = std::make_shared<std::vector<std::int16_t>>(samples.size());
  std::ranges::transform(samples, pcm->begin(), [](float sample) {
    // Rounds and clamps as a long before narrowing, since full scale does not fit: 1.0 gives 32768
    // and is held to 32767, while -1.0 gives -32768 exactly.
    return static_cast<std::int16_t>(std::clamp(std::lround(sample * kFullScale), -32768L, 32767L));
  });
  return pcm;
}

AudioClip::AudioClip(std::string clipName, const std::vector<float>& interleaved, int channels, int sampleRate)
    : pcm_(Encode(interleaved)), channels_(channels), sampleRate_(sampleRate) {
  name = std::move(clipName);
  Check();
}

AudioClip::AudioClip(std::string clipName, const Wave& wave)
    : AudioClip(std::move(clipName), wave.samples, 1, wave.sampleRate) {}

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name, std::span<const std::int16_t> interleaved,
                                                int channels, int sampleRate) {
  return Sharing(std::move(name), std::make_shared<std::vector<std::int16_t>>(interleaved.begin(), interleaved.end()),
                 channels, sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::Sharing(std::string name, Pcm pcm, int channels, int sampleRate) {
  if (!pcm) throw std::invalid_argument("audio clip '" + name + "': no samples");
  // Built empty first, which already checks the channels and the rate; the length can only be
  // checked once the shared block is in place.
  auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<float>{}, channels, sampleRate);
  clip->pcm_ = std::move(pcm);
  clip->Check();
  return clip;
}

void AudioClip::Check() const {
  if (channels_ != 1 && channels_ != 2)
    throw std::invalid_argument("audio clip '" + name + "': channels must be 1 or 2");
  if (sampleRate_ <= 0) throw std::invalid_argument("audio clip '" + name + "': the sample rate must be positive");
  // Five samples in stereo would leave half a frame. The channel test above keeps this divisor
  // from being zero.
  if (pcm_->size() % static_cast<std::size_t>(channels_) != 0) {
    throw std::invalid_argument("audio clip '" + name + "': the samples do not fill whole frames");
  }
}

std::vector<float> AudioClip::samples() const {
  std::vector<float> samples(pcm_->size());
  std::ranges::transform(*pcm_, samples.begin(),
                         [](std::int16_t sample) { return static_cast<float>(sample) / kFullScale; });
  return samples;
}

}  // namespace eng
