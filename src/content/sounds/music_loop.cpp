#include "content/sounds/music_loop.h"

#include <cmath>

#include "content/sounds/sound_kit.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/filters.h"
#include "engine/audio/synth.h"

namespace content::sounds {

namespace synth = eng::synth;

MusicLoop::MusicLoop(float beatsPerMinute, int beats)
    : beatSeconds_(60.0f / beatsPerMinute), loop_(synth::Silence(beatSeconds_ * static_cast<float>(beats))) {}

std::size_t MusicLoop::SampleAt(float beat) const {
  return static_cast<std::size_t>(std::lround(static_cast<double>(beat) * beatSeconds_ * loop_.sampleRate));
}

void MusicLoop::Add(float beat, const eng::Wave& sound, float gain) {
  std::size_t length = loop_.samples.size();
  std::size_t start = SampleAt(beat) % length;
  for (std::size_t i = 0; i < sound.samples.size(); ++i) loop_.samples[(start + i) % length] += sound.samples[i] * gain;
}

eng::Wave MusicLoop::Finish(float cutoffHz) const {
  // Filter three passes end to end and keep the last: by then the filters have settled into
  // the loop's own steady state, which is the same at its end as at its start.
  eng::Wave tiled = synth::Concat(synth::Concat(loop_, loop_), loop_);
  tiled = synth::LowPass(synth::HighPass(std::move(tiled), 20), cutoffHz);
  eng::Wave last{.sampleRate = loop_.sampleRate};
  last.samples.assign(tiled.samples.end() - static_cast<std::ptrdiff_t>(loop_.samples.size()), tiled.samples.end());
  return synth::Normalize(std::move(last), eng::DecibelsToGain(kMusicPeakDb));
}

}  // namespace content::sounds
