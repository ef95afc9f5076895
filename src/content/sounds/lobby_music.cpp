#include <array>

#include "content/sounds/instruments.h"
#include "content/sounds/music.h"
#include "content/sounds/music_loop.h"
#include "content/sounds/score.h"
#include "content/sounds/sound_kit.h"

namespace content::sounds {

namespace {

constexpr int kBeatsPerBar = 4;

/// Fmaj7, Dm7, Bbmaj7, C7: a bar each, voiced close so the hands barely move.
constexpr auto kChords = std::to_array<ScoreChord>({
    {{53, 57, 60, 64}, 41},
    {{53, 57, 60, 62}, 38},
    {{53, 57, 58, 62}, 46},
    {{52, 55, 58, 60}, 36},
});

// One bar a line, and the last note leads back to the first.
// clang-format off
constexpr auto kMelody = std::to_array<ScoreNote>({
    {1, 1, 72}, {2, 0.5f, 69}, {2.5f, 0.5f, 72}, {3, 1, 74},                  // C A C D
    {4, 1.5f, 72}, {5.5f, 0.5f, 69}, {6, 1, 65}, {7, 1, 67},                  // C A F G
    {8, 1, 69}, {9, 1, 74}, {10, 0.5f, 72}, {10.5f, 0.5f, 69}, {11, 1, 65},   // A D C A F
    {12, 1.5f, 67}, {13.5f, 0.5f, 69}, {14, 1, 67}, {15, 0.75f, 64}, {15.75f, 0.25f, 65},  // G A G E F
});
// clang-format on

void AddChords(MusicLoop& loop) {
  float bar = loop.beatSeconds() * kBeatsPerBar;
  for (std::size_t i = 0; i < kChords.size(); ++i) {
    float at = static_cast<float>(i * kBeatsPerBar);
    for (float note : kChords[i].notes) {
      loop.Add(at, Pad(NoteHz(note), bar, 0.5f, 0.7f), 0.1f);
      // A soft keyboard touch on the one and on the and of two.
      loop.Add(at, Pluck(NoteHz(note), loop.beatSeconds() * 1.5f, 0.45f, 0.1f), 0.12f);
      loop.Add(at + 1.5f, Pluck(NoteHz(note), loop.beatSeconds() * 2.5f, 0.5f, 0.1f), 0.1f);
    }
  }
}

void AddBass(MusicLoop& loop) {
  float beat = loop.beatSeconds();
  for (std::size_t i = 0; i < kChords.size(); ++i) {
    float at = static_cast<float>(i * kBeatsPerBar);
    float root = kChords[i].root;
    loop.Add(at, Pluck(NoteHz(root), beat * 1.8f, 0.5f), 0.55f);
    loop.Add(at + 2, Pluck(NoteHz(root + 7), beat * 1.4f, 0.4f), 0.45f);
    loop.Add(at + 3.5f, Pluck(NoteHz(root + 12), beat * 0.5f, 0.25f), 0.35f);
  }
}

void AddMelody(MusicLoop& loop) {
  float beat = loop.beatSeconds();
  for (const ScoreNote& note : kMelody) {
    loop.Add(note.beat, Pluck(NoteHz(note.midi), beat * note.beats, 0.4f, 0.15f), 0.3f);
    // A quiet bell an octave up gives the line a glassy edge.
    loop.Add(note.beat, Bell(NoteHz(note.midi + 12), beat * note.beats, 0.15f), 0.04f);
  }
}

}  // namespace

eng::Wave LobbyMusic() {
  MusicLoop loop(90, 16);
  AddChords(loop);
  AddBass(loop);
  AddMelody(loop);
  return loop.Finish(2800);
}

}  // namespace content::sounds
