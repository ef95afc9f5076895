#pragma once

#include "engine/audio/synth.h"

namespace content::sounds {

/// A plucked note: a quick soft rise, then a ring that halves every `halfLife` seconds, with a
/// short release at its end. `brightness` (0 to 1) blends a saw into the triangle body. Like
/// a bell, it lasts `seconds` or until it has rung out, whichever is sooner.
eng::Wave Pluck(float hz, float seconds, float halfLife, float brightness = 0);

/// A struck bell: a sine with quieter overtones at two and three times its pitch, and a faint
/// glint a little above four, each dying faster than the one below it; none above 9 kHz.
eng::Wave Bell(float hz, float seconds, float halfLife);

/// A held, breathy chord tone: two triangles a few cents apart and a sine below them, rising
/// over `attack` and falling over `release` within `seconds`.
eng::Wave Pad(float hz, float seconds, float attack, float release);

/// A soft kick: a sine dropping from `fromHz` to `toHz` as it dies away.
eng::Wave Thump(float fromHz, float toHz, float seconds, float halfLife);

}  // namespace content::sounds
