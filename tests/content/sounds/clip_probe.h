#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

/// Measures of made clips, for the content tests.
namespace clip_probe {

inline float Peak(std::span<const float> samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

inline double Mean(std::span<const float> samples) {
  double sum = 0;
  for (float s : samples) sum += s;
  return samples.empty() ? 0 : sum / static_cast<double>(samples.size());
}

/// The largest step from one sample to the next.
inline float LargestStep(std::span<const float> samples) {
  float largest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

/// The samples from `from` to `to` seconds of a 48 kHz mono clip.
inline std::vector<float> Between(const eng::AudioClip& clip, double from, double to) {
  auto at = [&](double seconds) { return std::min(clip.frames(), std::size_t(seconds * clip.sampleRate())); };
  const std::vector<float> samples = clip.samples();
  return {samples.begin() + static_cast<std::ptrdiff_t>(at(from)),
          samples.begin() + static_cast<std::ptrdiff_t>(at(to))};
}

/// A pitch read off how often the wave crosses zero: good enough for a clean tone.
inline double CrossingHz(std::span<const float> samples, int sampleRate) {
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  return crossings / 2.0 / (static_cast<double>(samples.size()) / sampleRate);
}

/// The pitch of each cycle of a clean tone, from the time between its rising zero crossings,
/// placed between samples for precision.
inline std::vector<double> CyclePitches(std::span<const float> samples, int sampleRate) {
  std::vector<double> pitches;
  double lastRise = -1;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (!(samples[i - 1] < 0 && samples[i] >= 0)) continue;
    double rise = static_cast<double>(i - 1) + samples[i - 1] / (samples[i - 1] - samples[i]);
    if (lastRise >= 0) pitches.push_back(sampleRate / (rise - lastRise));
    lastRise = rise;
  }
  return pitches;
}

/// Writes the clip as a 16-bit WAV file into the folder named by QUIB_SOUND_DUMP, when it is
/// set: a way to listen to what the tests check.
inline void DumpWhenAsked(const eng::AudioClip& clip) {
  const char* folder = std::getenv("QUIB_SOUND_DUMP");
  if (!folder) return;
  std::ofstream out(std::filesystem::path(folder) / (clip.name + ".wav"), std::ios::binary);
  auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  auto channels = static_cast<std::uint32_t>(clip.channels());
  auto rate = static_cast<std::uint32_t>(clip.sampleRate());
  auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * 2);
  out << "RIFF";
  put(36 + dataBytes, 4);
  out << "WAVEfmt ";
  put(16, 4), put(1, 2), put(channels, 2), put(rate, 4), put(rate * channels * 2, 4), put(channels * 2, 2), put(16, 2);
  out << "data";
  put(dataBytes, 4);
  for (float s : clip.samples()) put(static_cast<std::uint16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)), 2);
}

}  // namespace clip_probe
