/*
 * Computes waves sample by sample: the tone makers share Oscillate, which takes the frequency as a
 * function of how far along the sound is, while Noise draws from a seeded generator. ApplyEnvelope
 * and Decay scale a wave they are given and hand it back. Lengths come from Silence, so a zero or
 * negative duration gives an empty wave.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"
#include "engine/math/random.h"

namespace eng::synth {
namespace {

/// The value of a waveform at `phase` cycles; all but the square start at zero and rising.
float WaveAt(Waveform waveform, double phase) {
  switch (waveform) {
    case Waveform::Sine: return static_cast<float>(std::sin(2.0 * kPi * phase));
    case Waveform::Square: return phase < 0.5 ? 1.0f : -1.0f;
    // At phase 0.25 the fmod gives 0.5 and the result is 1; at 0.75 it gives 0 and the result is
    // -1.
    case Waveform::Triangle: return static_cast<float>(1.0 - 4.0 * std::abs(std::fmod(phase + 0.25, 1.0) - 0.5));
    case Waveform::Saw: return static_cast<float>(2.0 * std::fmod(phase + 0.5, 1.0) - 1.0);
  }
  return 0;
}

/// A wave whose frequency at each sample is `hzAt(fraction of the length)`.
template <typename HzAt>
Wave Oscillate(float seconds, Waveform waveform, int sampleRate, HzAt hzAt) {
  Wave wave = Silence(seconds, sampleRate);
  double phase = 0;
  std::size_t count = wave.samples.size();
  for (std::size_t i = 0; i < count; ++i) {
    wave.samples[i] = WaveAt(waveform, phase);
    // Adding up the phase, rather than multiplying time by frequency, keeps the wave unbroken
    // while the frequency changes.
    phase += hzAt(static_cast<double>(i) / static_cast<double>(count)) / sampleRate;
    phase -= std::floor(phase);
  }
  return wave;
}

}  // namespace

Wave Tone(float hz, float seconds, Waveform waveform, int sampleRate) {
  return Oscillate(seconds, waveform, sampleRate, [hz](double) { return static_cast<double>(hz); });
}

Wave Sweep(float fromHz, float toHz, float seconds, Waveform waveform, int sampleRate) {
  // The floor keeps the ratio finite. From 100 to 400 Hz the ratio is 4, so halfway along the
  // frequency is 100 * 4^0.5 = 200 Hz.
  double from = std::max(fromHz, 1e-3f);
  double ratio = std::max(toHz, 1e-3f) / from;
  return Oscillate(seconds, waveform, sampleRate, [=](double along) { return from * std::pow(ratio, along); });
}

Wave Noise(float seconds, std::uint64_t seed, int sampleRate) {
  Wave wave = Silence(seconds, sampleRate);
  Random random(seed);
  for (float& sample : wave.samples) sample = random.Range(-1.0f, 1.0f);
  return wave;
}

Wave ApplyEnvelope(Wave wave, const Envelope& envelope) {
  double rate = wave.sampleRate;
  double length = static_cast<double>(wave.samples.size()) / rate;
  for (std::size_t i = 0; i < wave.samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double level = envelope.sustain;
    // A stage of zero length fails its test, so its division never runs.
    if (t < envelope.attack) {
      level = t / envelope.attack;
    } else if (t < envelope.attack + envelope.decay) {
      level = 1.0 - (1.0 - envelope.sustain) * (t - envelope.attack) / envelope.decay;
    }
    double left = length - t;
    // Release scales whatever level the other stages gave, so in a short note it can overlap
    // attack and decay.
    if (left < envelope.release) level *= left / envelope.release;
    wave.samples[i] *= static_cast<float>(level);
  }
  return wave;
}

Wave Decay(Wave wave, float halfLifeSeconds) {
  if (!(halfLifeSeconds > 0)) return Gain(std::move(wave), 0);
  // With a half-life of 0.5 s at 48000 Hz, 24000 multiplications bring the level to 0.5.
  double perSample = std::pow(0.5, 1.0 / (static_cast<double>(halfLifeSeconds) * wave.sampleRate));
  double level = 1;
  for (float& sample : wave.samples) {
    sample *= static_cast<float>(level);
    level *= perSample;
  }
  return wave;
}

}  // namespace eng::synth
