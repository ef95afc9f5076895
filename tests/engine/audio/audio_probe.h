#pragma once

#include <cmath>
#include <complex>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/engine.h"

namespace audio_probe {

/// Two channels of rendered sound, taken apart.
struct Stereo {
  std::vector<float> left, right;
};

inline Stereo Split(const std::vector<float>& interleaved) {
  Stereo out;
  for (std::size_t i = 0; i + 1 < interleaved.size(); i += 2) {
    out.left.push_back(interleaved[i]);
    out.right.push_back(interleaved[i + 1]);
  }
  return out;
}

/// The amplitude of the `hz` component of `samples` (whole cycles give an exact answer).
inline double ToneLevel(const std::vector<float>& samples, double hz, double rate = eng::Audio::kLoopbackRate) {
  std::complex<double> sum;
  for (std::size_t n = 0; n < samples.size(); ++n) {
    sum += double(samples[n]) * std::polar(1.0, -2 * M_PI * hz * double(n) / rate);
  }
  return 2 * std::abs(sum) / double(samples.size());
}

inline double Peak(const std::vector<float>& samples) {
  double peak = 0;
  for (float s : samples) peak = std::max(peak, double(std::abs(s)));
  return peak;
}

inline int ZeroCrossings(const std::vector<float>& samples) {
  int count = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) count += (samples[i - 1] < 0) != (samples[i] < 0);
  return count;
}

inline std::shared_ptr<eng::AudioClip> SineClip(float hz, float seconds, float amplitude = 0.5f) {
  return std::make_shared<eng::AudioClip>("sine", eng::synth::Gain(eng::synth::Tone(hz, seconds), amplitude));
}

/// A running engine with the given audio output and a listener at the origin facing +z.
class AudioWorld {
 public:
  explicit AudioWorld(eng::AudioConfig config)
      : audio(engine.Add(std::make_unique<eng::Audio>(std::move(config)))),
        ears(engine.CreateObject("Ears").AddComponent<eng::AudioListener>()) {}

  eng::AudioSource& Source(std::shared_ptr<eng::AudioClip> clip, eng::Vec3 position = {0, 0, 0}) {
    auto& object = engine.CreateObject("Source");
    object.transform().SetPosition(position);
    auto& source = object.AddComponent<eng::AudioSource>();
    source.clip = std::move(clip);
    return source;
  }
  /// Mixes `seconds` after skipping `settle` seconds, in which the device fades new voices in.
  Stereo Listen(double seconds = 0.1, double settle = 0.02) {
    audio.Render(int(settle * eng::Audio::kLoopbackRate));
    return Split(audio.Render(int(seconds * eng::Audio::kLoopbackRate)));
  }

  eng::Engine engine{{}};
  eng::Audio& audio;
  eng::AudioListener& ears;
};

}  // namespace audio_probe
