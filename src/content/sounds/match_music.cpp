#include <array>

#include "content/sounds/instruments.h"
#include "content/sounds/music.h"
#include "content/sounds/music_loop.h"
#include "content/sounds/score.h"
#include "content/sounds/sound_kit.h"

namespace content::sounds {

namespace {

constexpr int kBeatsPerBar = 4;

/// C, G, Am, F, C, G, F, G: the last bar leans back into the first.
constexpr auto kChords = std::to_array<ScoreChord>({
    {{60, 64, 67, 72}, 36},
    {{59, 62, 67, 71}, 43},
    {{60, 64, 69, 72}, 45},
    {{60, 65, 69, 72}, 41},
    {{60, 64, 67, 72}, 36},
    {{59, 62, 67, 71}, 43},
    {{60, 65, 69, 72}, 41},
    {{59, 62, 67, 71}, 43},
});

// clang-format off
constexpr auto kMelody = std::to_array<ScoreNote>({
    // C: up the triad and skipping down
    {0, 0.5f, 67}, {0.5f, 0.5f, 72}, {1, 0.5f, 76}, {1.5f, 1, 79}, {2.5f, 0.5f, 76}, {3, 0.5f, 74}, {3.5f, 0.5f, 72},
    // G
    {4, 0.5f, 74}, {4.5f, 0.5f, 71}, {5, 1, 67}, {6, 0.5f, 71}, {6.5f, 0.5f, 74}, {7, 1, 79},
    // Am
    {8, 0.5f, 76}, {8.5f, 0.5f, 72}, {9, 1, 69}, {10, 0.5f, 72}, {10.5f, 0.5f, 76}, {11, 1, 81},
    // F
    {12, 0.5f, 81}, {12.5f, 0.5f, 79}, {13, 0.5f, 77}, {13.5f, 0.5f, 76}, {14, 1.5f, 77},
    // C: the opening again
    {16, 0.5f, 67}, {16.5f, 0.5f, 72}, {17, 0.5f, 76}, {17.5f, 1, 79}, {18.5f, 0.5f, 76}, {19, 0.5f, 74},
    {19.5f, 0.5f, 72},
    // G: higher this time
    {20, 0.5f, 74}, {20.5f, 0.5f, 79}, {21, 0.5f, 83}, {21.5f, 0.5f, 81}, {22, 1, 79}, {23, 1, 74},
    // F
    {24, 0.5f, 72}, {24.5f, 0.5f, 77}, {25, 1, 81}, {26, 0.5f, 79}, {26.5f, 0.5f, 77}, {27, 0.5f, 76},
    {27.5f, 0.5f, 74},
    // G: a run down to the turn
    {28, 1, 74}, {29, 0.5f, 71}, {29.5f, 0.5f, 72}, {30, 0.5f, 74}, {30.5f, 0.5f, 71}, {31, 0.5f, 67},
    {31.5f, 0.25f, 69}, {31.75f, 0.25f, 71},
});
// clang-format on

void AddDrums(MusicLoop& loop) {
  for (int beat = 0; beat < static_cast<int>(kChords.size()) * kBeatsPerBar; ++beat) {
    loop.Add(static_cast<float>(beat), Thump(120, 45, 0.3f, 0.07f), beat % 2 == 0 ? 0.55f : 0.4f);
  }
}

void AddBass(MusicLoop& loop) {
  float eighth = loop.beatSeconds() / 2;
  for (std::size_t bar = 0; bar < kChords.size(); ++bar) {
    for (int step = 0; step < kBeatsPerBar * 2; ++step) {
      // Root and octave by turns: the bounce of the whole tune.
      float note = kChords[bar].root + (step % 2 == 0 ? 0.0f : 12.0f);
      float at = static_cast<float>(bar * kBeatsPerBar) + static_cast<float>(step) / 2;
      loop.Add(at, Pluck(NoteHz(note), eighth * 0.9f, 0.12f, 0.25f), 0.4f);
    }
  }
}

void AddChords(MusicLoop& loop) {
  float stab = loop.beatSeconds() * 0.35f;
  for (std::size_t bar = 0; bar < kChords.size(); ++bar) {
    for (int beat = 0; beat < kBeatsPerBar; ++beat) {
      float at = static_cast<float>(bar * kBeatsPerBar + beat) + 0.5f;
      for (float note : kChords[bar].notes) loop.Add(at, Pluck(NoteHz(note), stab, 0.08f, 0.3f), 0.1f);
    }
  }
}

void AddMelody(MusicLoop& loop) {
  float beat = loop.beatSeconds();
  for (const ScoreNote& note : kMelody) {
    loop.Add(note.beat, Pluck(NoteHz(note.midi), beat * note.beats * 0.9f, 0.25f, 0.4f), 0.3f);
  }
}

}  // namespace

eng::Wave MatchMusic() {
  MusicLoop loop(128, 32);
  AddDrums(loop);
  AddBass(loop);
  AddChords(loop);
  AddMelody(loop);
  return loop.Finish(4200);
}

}  // namespace content::sounds
