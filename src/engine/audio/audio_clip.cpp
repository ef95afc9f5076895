#include "engine/audio/audio_clip.h"

#include <stdexcept>

namespace eng {

AudioClip::AudioClip(std::string clipName, std::vector<float> interleaved, int channels, int sampleRate)
    : samples_(std::move(interleaved)), channels_(channels), sampleRate_(sampleRate) {
  name = std::move(clipName);
  if (channels != 1 && channels != 2) throw std::invalid_argument("audio clip '" + name + "': channels must be 1 or 2");
  if (sampleRate <= 0) throw std::invalid_argument("audio clip '" + name + "': the sample rate must be positive");
  if (samples_.size() % static_cast<std::size_t>(channels) != 0) {
    throw std::invalid_argument("audio clip '" + name + "': the samples do not fill whole frames");
  }
}

AudioClip::AudioClip(std::string clipName, const Wave& wave)
    : AudioClip(std::move(clipName), wave.samples, 1, wave.sampleRate) {}

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name, std::span<const std::int16_t> interleaved,
                                                int channels, int sampleRate) {
  std::vector<float> samples(interleaved.size());
  for (std::size_t i = 0; i < interleaved.size(); ++i) samples[i] = static_cast<float>(interleaved[i]) / 32768.0f;
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, sampleRate);
}

}  // namespace eng
