#include "content/sounds/sound_kit.h"

#include <cmath>
#include <numbers>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/filters.h"
#include "engine/audio/synth.h"

namespace content::sounds {

namespace synth = eng::synth;

namespace {

/// Moves the wave's average to exactly zero by taking away a smooth rise and fall of the same
/// area, which leaves the ends where they are. A short clip's leftover offset is tiny, but it
/// is DC all the same, and the 20 Hz filter of `Finish` cannot reach it in a few milliseconds.
eng::Wave CentreOnZero(eng::Wave wave) {
  std::size_t count = wave.samples.size();
  if (count < 3) return wave;
  double sum = 0;
  for (float sample : wave.samples) sum += sample;
  // A raised cosine over the whole wave has an area of half its length.
  double depth = sum / (static_cast<double>(count - 1) / 2);
  for (std::size_t i = 0; i < count; ++i) {
    double along = static_cast<double>(i) / static_cast<double>(count - 1);
    wave.samples[i] -= static_cast<float>(depth * 0.5 * (1 - std::cos(2 * std::numbers::pi * along)));
  }
  return wave;
}

}  // namespace

float NoteHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

eng::Wave GlideTone(float seconds, const std::function<float(float)>& hzAt, float harmonic) {
  eng::Wave wave = synth::Silence(seconds);
  double rate = wave.sampleRate;
  double phase = 0;
  for (std::size_t i = 0; i < wave.samples.size(); ++i) {
    wave.samples[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
    phase += harmonic * hzAt(static_cast<float>(static_cast<double>(i) / rate)) / rate;
    phase -= std::floor(phase);
  }
  return wave;
}

eng::Wave Hush(float seconds, std::uint64_t seed, float lowHz, float highHz) {
  return synth::HighPass(synth::LowPass(synth::Noise(seconds, seed), highHz), lowHz);
}

eng::Wave Finish(eng::Wave wave, float peakDb, float fadeIn, float fadeOut) {
  // Below 20 Hz nothing is heard, and a slope there would push the whole clip off centre.
  wave = synth::HighPass(std::move(wave), 20);
  wave = synth::ApplyEnvelope(std::move(wave), {.attack = fadeIn, .decay = 0, .sustain = 1, .release = fadeOut});
  return synth::Normalize(CentreOnZero(std::move(wave)), eng::DecibelsToGain(peakDb));
}

}  // namespace content::sounds
