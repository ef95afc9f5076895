#pragma once

#include "engine/audio/wave.h"

namespace content::sounds {

/// The lobby's loop: a relaxed four bars in F at 90 beats a minute, soft chords under a
/// lazy melody; 10.7 seconds that play on without a seam.
eng::Wave LobbyMusic();
/// The match's loop: a bouncy eight bars in C at 128 beats a minute, an octave-hopping bass
/// under off-beat chords and a skipping melody; 15 seconds that play on without a seam.
eng::Wave MatchMusic();

}  // namespace content::sounds
