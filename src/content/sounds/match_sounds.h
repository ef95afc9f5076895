#pragma once

#include "engine/audio/wave.h"

namespace content::sounds {

/// A ball leaving a launcher: a soft rising "thwup" with a puff of air.
eng::Wave BallLaunch();
/// A ball landing on the board: a water drop's rising "plop" over a splash. The player's is
/// higher and brighter, the rival's a fifth lower and wetter, so the two sides tell apart.
eng::Wave PlayerImpact();
eng::Wave RivalImpact();
/// A bomb going off: a low thump under a boomy burst of dark noise.
eng::Wave BombBurst();
/// A multiplier buff taking a ball: a rising sparkle whose pitch climbs with the factor.
eng::Wave MultiplierSparkle(int factor);
/// The spring buff: a "boing" that overshoots its pitch and wobbles as it settles.
eng::Wave SpringBoing();
/// One block taking paint: a tiny quiet bubble, heard a dozen at a time.
eng::Wave BlockPop();
/// Gold paid out: a small coin "ting".
eng::Wave GoldTing();

}  // namespace content::sounds
