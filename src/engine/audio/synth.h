#pragma once

#include <cstdint>

#include "engine/audio/wave.h"

namespace eng {

enum class Waveform { Sine, Square, Triangle, Saw };

/// The loudness of a note over its life: a rise over `attack` seconds, a fall over `decay` to
/// the `sustain` level, held, then a fall to silence over the last `release` seconds.
struct Envelope {
  float attack = 0.005f;
  float decay = 0;
  float sustain = 1;
  float release = 0.05f;
};

/// Sound makers for content that builds its sounds in code. Sine, triangle and saw start at
/// zero and rising, so that a sound begins without a click.
namespace synth {

/// A steady tone of `hz` at full scale.
Wave Tone(float hz, float seconds, Waveform waveform = Waveform::Sine, int sampleRate = Wave::kDefaultRate);
/// A tone gliding from `fromHz` to `toHz`, evenly in pitch (a doubling takes as long at any height).
Wave Sweep(float fromHz, float toHz, float seconds, Waveform waveform = Waveform::Sine,
           int sampleRate = Wave::kDefaultRate);
/// White noise in [-1, 1]; the same seed gives the same samples.
Wave Noise(float seconds, std::uint64_t seed, int sampleRate = Wave::kDefaultRate);

Wave ApplyEnvelope(Wave wave, const Envelope& envelope);
/// Fades exponentially, halving every `halfLifeSeconds`: the ring of something struck.
Wave Decay(Wave wave, float halfLifeSeconds);

}  // namespace synth
}  // namespace eng
