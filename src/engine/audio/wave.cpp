/*
 * Makes and edits sample buffers: the edits take their first wave by value, change that copy and
 * return it, so calls can be chained. Mix and Concat throw when the rates differ, since nothing
 * here resamples.
 */
#include "engine/audio/wave.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace eng {

std::size_t Wave::SamplesIn(float seconds) const {
  // Written this way round so that NaN gives 0, as negative values do.
  if (!(seconds > 0)) return 0;
  return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * sampleRate));
}

namespace synth {
namespace {
void RequireSameRate(const Wave& a, const Wave& b) {
  if (a.sampleRate != b.sampleRate) throw std::invalid_argument("waves of different sample rates cannot be joined");
}
}  // namespace

Wave Silence(float seconds, int sampleRate) {
  Wave wave{.sampleRate = sampleRate};
  wave.samples.assign(wave.SamplesIn(seconds), 0.0f);
  return wave;
}

Wave Gain(Wave wave, float gain) {
  for (float& sample : wave.samples) sample *= gain;
  return wave;
}

Wave Normalize(Wave wave, float peak) {
  float loudest = 0;
  for (float sample : wave.samples) loudest = std::max(loudest, std::abs(sample));
  // The test avoids a division by zero on a silent or empty wave.
  return loudest > 0 ? Gain(std::move(wave), peak / loudest) : wave;
}

Wave Mix(Wave base, const Wave& over, float atSeconds, float gain) {
  RequireSameRate(base, over);
  std::size_t start = base.SamplesIn(atSeconds);
  // One second laid over another from 0.5 s at 48000 Hz needs 24000 + 48000 samples, so the base
  // grows to 72000. Sums are not clamped and may pass 1.
  if (base.samples.size() < start + over.samples.size()) base.samples.resize(start + over.samples.size(), 0.0f);
  for (std::size_t i = 0; i < over.samples.size(); ++i) base.samples[start + i] += over.samples[i] * gain;
  return base;
}

Wave Concat(Wave first, const Wave& second) {
  RequireSameRate(first, second);
  first.samples.insert(first.samples.end(), second.samples.begin(), second.samples.end());
  return first;
}

}  // namespace synth
}  // namespace eng
