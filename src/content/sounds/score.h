#pragma once

#include <array>
#include <span>

namespace content::sounds {

/// A note of a score: where it starts and how long it lasts, in beats, and its MIDI pitch.
struct ScoreNote {
  float beat;
  float beats;
  float midi;
};

/// A chord of a score: its pitches, lowest first, and the bass note under them.
struct ScoreChord {
  std::array<float, 4> notes;
  float root;
};

}  // namespace content::sounds
