#include "content/sounds/instruments.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/filters.h"

namespace content::sounds {

namespace synth = eng::synth;
using eng::Waveform;

namespace {

/// How long a ring that halves every `halfLife` stays worth making: ten halvings is 60 dB down,
/// below anything heard over the rest of the mix.
float Audible(float seconds, float halfLife) { return std::min(seconds, 10 * halfLife); }

/// Overtones above this only glare, so a high bell leaves them out.
constexpr float kBrightestHz = 9000;

/// A partial at `ratio` times the pitch, `level` loud, ringing out over `halfLife`.
eng::Wave Partial(float hz, float ratio, float seconds, float level, float halfLife) {
  if (hz * ratio > kBrightestHz) return synth::Silence(0);
  return synth::Gain(synth::Decay(synth::Tone(hz * ratio, Audible(seconds, halfLife)), halfLife), level);
}

/// The frequency `cents` hundredths of a semitone away from `hz`.
float Detune(float hz, float cents) { return hz * std::exp2(cents / 1200.0f); }

}  // namespace

eng::Wave Pluck(float hz, float seconds, float halfLife, float brightness) {
  seconds = Audible(seconds, halfLife);
  eng::Wave body = synth::Tone(hz, seconds, Waveform::Triangle);
  if (brightness > 0) {
    // The saw's edge is softened to a few harmonics so a bright pluck never buzzes.
    eng::Wave edge = synth::LowPass(synth::Tone(hz, seconds, Waveform::Saw), std::min(hz * 6, 8000.0f));
    body = synth::Mix(synth::Gain(std::move(body), 1 - brightness), edge, 0, brightness);
  }
  body = synth::Decay(std::move(body), halfLife);
  return synth::ApplyEnvelope(std::move(body), {.attack = 0.004f, .decay = 0, .sustain = 1, .release = 0.03f});
}

eng::Wave Bell(float hz, float seconds, float halfLife) {
  eng::Wave bell = Partial(hz, 1, seconds, 1, halfLife);
  bell = synth::Mix(std::move(bell), Partial(hz, 2, seconds, 0.35f, halfLife * 0.6f));
  bell = synth::Mix(std::move(bell), Partial(hz, 3, seconds, 0.12f, halfLife * 0.4f));
  bell = synth::Mix(std::move(bell), Partial(hz, 4.2f, seconds, 0.06f, halfLife * 0.25f));
  return synth::ApplyEnvelope(std::move(bell), {.attack = 0.002f, .decay = 0, .sustain = 1, .release = 0.02f});
}

eng::Wave Pad(float hz, float seconds, float attack, float release) {
  eng::Wave pad = synth::Tone(Detune(hz, -5), seconds, Waveform::Triangle);
  pad = synth::Mix(std::move(pad), synth::Tone(Detune(hz, 5), seconds, Waveform::Triangle));
  pad = synth::Mix(std::move(pad), synth::Tone(hz / 2, seconds), 0, 0.5f);
  return synth::ApplyEnvelope(std::move(pad), {.attack = attack, .decay = 0, .sustain = 1, .release = release});
}

eng::Wave Thump(float fromHz, float toHz, float seconds, float halfLife) {
  eng::Wave thump = synth::Decay(synth::Sweep(fromHz, toHz, seconds), halfLife);
  return synth::ApplyEnvelope(std::move(thump), {.attack = 0.003f, .decay = 0, .sustain = 1, .release = 0.03f});
}

}  // namespace content::sounds
