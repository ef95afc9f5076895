#pragma once

#include <cstddef>

#include "engine/audio/wave.h"

namespace content::sounds {

/// A loop of whole beats that notes are written into. A note that runs past the end comes
/// round again at the start, and the finishing filters are run as if the loop had already
/// played once, so the last sample flows into the first without a seam.
class MusicLoop {
 public:
  /// The tempo should give a whole number of samples a beat, so the bars stay on the grid.
  MusicLoop(float beatsPerMinute, int beats);

  float beatSeconds() const { return beatSeconds_; }
  /// Mixes `sound` in from `beat` (fractions allowed), scaled by `gain`.
  void Add(float beat, const eng::Wave& sound, float gain = 1);
  /// The loop low-passed at `cutoffHz`, without DC, peaking at the music level.
  eng::Wave Finish(float cutoffHz) const;

 private:
  std::size_t SampleAt(float beat) const;

  float beatSeconds_;
  eng::Wave loop_;
};

}  // namespace content::sounds
