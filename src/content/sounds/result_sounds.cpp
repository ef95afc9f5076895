/*
 * Lays notes into a silent buffer of fixed length, each at its offset in seconds, to make the
 * tunes for a match's end and a rank gained. Sustained notes are given the time left after their
 * start, so they end with the buffer. Low-passing comes before Finish because Finish sets the
 * peak; filtering after it would shift the level again.
 */
#include "content/sounds/result_sounds.h"

#include <array>

#include "content/sounds/instruments.h"
#include "content/sounds/sound_kit.h"
#include "engine/audio/filters.h"
#include "engine/audio/synth.h"

namespace content::sounds {

namespace synth = eng::synth;

eng::Wave WinFanfare() {
  constexpr float kSeconds = 2.1f;
  constexpr float kStep = 0.12f;
  eng::Wave fanfare = synth::Silence(kSeconds);
  constexpr std::array<float, 4> kRun{72, 76, 79, 84};  // C5 E5 G5 C6
  for (std::size_t i = 0; i < kRun.size(); ++i) {
    float at = kStep * static_cast<float>(i);
    bool last = i + 1 == kRun.size();
    fanfare = synth::Mix(std::move(fanfare), Pluck(NoteHz(kRun[i]), kSeconds - at, last ? 0.5f : 0.16f, 0.35f), at,
                         last ? 0.9f : 0.7f);
  }
  // The chord lands with the top note and rings under it.
  float land = kStep * 3;
  // `land` is three steps, 0.36 s, the start of the fourth and last note of `kRun`; a run of
  // another length needs another multiple.
  for (float note : {60.0f, 64.0f, 67.0f, 76.0f}) {
    fanfare = synth::Mix(std::move(fanfare), Pluck(NoteHz(note), kSeconds - land, 0.45f, 0.2f), land, 0.35f);
  }
  fanfare = synth::Mix(std::move(fanfare), Bell(NoteHz(96), 0.8f, 0.15f), land, 0.15f);
  return Finish(synth::LowPass(std::move(fanfare), 6000), kEffectPeakDb, 0.002f, 0.15f);
}

eng::Wave LoseTune() {
  constexpr float kSeconds = 1.7f;
  eng::Wave tune = synth::Silence(kSeconds);
  constexpr std::array<float, 3> kNotes{67, 63, 60};  // G4 Eb4 C4
  for (std::size_t i = 0; i < kNotes.size(); ++i) {
    float at = 0.36f * static_cast<float>(i);
    bool last = i + 1 == kNotes.size();
    // The first two notes last 0.5 s but start 0.36 s apart, so each overlaps the next by 0.14 s;
    // the last starts at 0.72 s and fills the remaining 0.98 s.
    eng::Wave note = Pluck(NoteHz(kNotes[i]), last ? kSeconds - at : 0.5f, last ? 0.45f : 0.22f);
    // A slower rise than a pluck's keeps the notes gentle.
    note = synth::ApplyEnvelope(std::move(note), {.attack = 0.025f, .decay = 0, .sustain = 1, .release = 0.08f});
    // `note` is not moved from here, since its length also sets that of the sine an octave lower
    // mixed in next.
    tune = synth::Mix(std::move(tune), note, at);
    tune =
        synth::Mix(std::move(tune), synth::Decay(synth::Tone(NoteHz(kNotes[i] - 12), note.seconds()), 0.3f), at, 0.25f);
  }
  return Finish(synth::LowPass(std::move(tune), 2200), kEffectPeakDb, 0.01f, 0.2f);
}

eng::Wave RankUp() {
  constexpr float kSeconds = 1.5f;
  constexpr float kStep = 0.04f;
  eng::Wave flourish = synth::Silence(kSeconds);
  constexpr std::array<float, 10> kRun{67, 69, 72, 74, 76, 79, 81, 84, 86, 88};  // G4 up the pentatonic to E6
  for (std::size_t i = 0; i < kRun.size(); ++i) {
    float at = kStep * static_cast<float>(i);
    flourish = synth::Mix(std::move(flourish), Pluck(NoteHz(kRun[i]), 0.25f, 0.06f, 0.3f), at, 0.5f);
  }
  // One step past the run: ten notes 0.04 s apart put the last at 0.36 s and the chord at 0.4 s.
  float land = kStep * static_cast<float>(kRun.size());
  for (float note : {84.0f, 88.0f, 91.0f, 96.0f}) {  // C6 E6 G6 C7
    flourish = synth::Mix(std::move(flourish), Bell(NoteHz(note), kSeconds - land, 0.3f), land, 0.3f);
  }
  flourish = synth::Mix(std::move(flourish), Pluck(NoteHz(60), kSeconds - land, 0.35f), land, 0.5f);
  return Finish(synth::LowPass(std::move(flourish), 7000), kEffectPeakDb, 0.002f, 0.15f);
}

}  // namespace content::sounds
