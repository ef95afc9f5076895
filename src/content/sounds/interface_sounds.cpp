/*
 * Synthesizes the short interface effects from decaying sines, glides, bells and filtered noise.
 * Each function layers its parts with Mix, whose last two arguments are the start in seconds and
 * the gain, then hands the result to Finish, which filters, fades and scales it to a peak level.
 * Because that scaling comes last, the gains here set only the balance between layers, not the
 * loudness.
 */
#include "content/sounds/interface_sounds.h"

#include <cmath>

#include "content/sounds/instruments.h"
#include "content/sounds/sound_kit.h"
#include "engine/audio/synth.h"

namespace content::sounds {

namespace synth = eng::synth;

namespace {

/// A bubble breaking the surface: a sine bending up from `hz` by about an octave and a half.
eng::Wave Bubble(float hz, float seconds, float halfLife) {
  // Starts at `hz` and levels off toward 2.8 times it: 330 Hz heads for 924 Hz, most of the way
  // within 0.1 s.
  auto bend = [hz](float t) { return hz * (1 + 1.8f * (1 - std::exp(-t / 0.03f))); };
  return synth::Decay(synth::ApplyEnvelope(GlideTone(seconds, bend), {.attack = 0.003f}), halfLife);
}

}  // namespace

eng::Wave ButtonClick() {
  eng::Wave click = synth::Decay(synth::Tone(2200, 0.04f), 0.004f);
  click = synth::Mix(std::move(click), synth::Decay(synth::Tone(750, 0.04f), 0.007f), 0, 0.6f);
  click = synth::Mix(std::move(click), synth::Decay(Hush(0.04f, 41, 1500, 6000), 0.002f), 0, 0.25f);
  return Finish(std::move(click), kEffectPeakDb, 0.0006f, 0.008f);
}

eng::Wave CardPop() {
  eng::Wave pop = Bubble(330, 0.14f, 0.028f);
  // Enters at 0.035 s and runs 0.1 s, ending at 0.135 s, inside the first bubble's 0.14 s.
  pop = synth::Mix(std::move(pop), Bubble(495, 0.1f, 0.02f), 0.035f, 0.5f);
  return Finish(std::move(pop), kEffectPeakDb);
}

eng::Wave Purchase() {
  eng::Wave chime = Bell(NoteHz(84), 0.8f, 0.16f);
  chime = synth::Mix(std::move(chime), Bell(NoteHz(91), 0.7f, 0.2f), 0.11f);
  chime = synth::Mix(std::move(chime), Bell(NoteHz(72), 0.8f, 0.2f), 0, 0.3f);
  return Finish(std::move(chime), kEffectPeakDb, 0.002f, 0.05f);
}

eng::Wave CountdownTick() {
  // A hollow block's modes sit at inharmonic ratios; the highest dies first.
  eng::Wave tick = synth::Decay(synth::Tone(NoteHz(81), 0.12f), 0.022f);
  tick = synth::Mix(std::move(tick), synth::Decay(synth::Tone(NoteHz(81) * 2.7f, 0.12f), 0.007f), 0, 0.3f);
  tick = synth::Mix(std::move(tick), synth::Decay(synth::Tone(NoteHz(69), 0.12f), 0.015f), 0, 0.5f);
  return Finish(std::move(tick), kEffectPeakDb, 0.001f, 0.02f);
}

eng::Wave ExperienceTick() {
  eng::Wave blip = synth::Mix(synth::Tone(NoteHz(91), 0.035f), synth::Tone(NoteHz(103), 0.035f), 0, 0.25f);
  // Decaying the mix rather than each tone fades the note and its octave at one rate.
  blip = synth::Decay(std::move(blip), 0.008f);
  return Finish(std::move(blip), kQuietPeakDb, 0.0015f, 0.01f);
}

}  // namespace content::sounds
