#pragma once

#include <vector>

namespace eng {

/// Mono float samples at a rate: what the sound makers in `synth.h` produce and edit until the
/// result becomes an `AudioClip`. Every edit takes a wave and returns the changed one, so that
/// a sound reads as one expression.
struct Wave {
  static constexpr int kDefaultRate = 48000;

  int sampleRate = kDefaultRate;
  std::vector<float> samples;

  float seconds() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0;
  }
  /// The number of samples in `seconds` at this wave's rate, rounded to the nearest.
  std::size_t SamplesIn(float seconds) const;
};

namespace synth {

Wave Silence(float seconds, int sampleRate = Wave::kDefaultRate);
/// Every sample multiplied by `gain`.
Wave Gain(Wave wave, float gain);
/// Scaled so that the loudest sample reaches `peak`; silence stays silent.
Wave Normalize(Wave wave, float peak = 1);
/// `over` added onto `base` from `atSeconds` on, scaled by `gain`; the result is as long as
/// both need. The rates must match.
Wave Mix(Wave base, const Wave& over, float atSeconds = 0, float gain = 1);
/// `second` after `first`. The rates must match.
Wave Concat(Wave first, const Wave& second);

}  // namespace synth
}  // namespace eng
