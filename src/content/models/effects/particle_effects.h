#pragma once

#include "content/models/palette.h"
#include "engine/math/math.h"
#include "engine/scene/scene_object.h"

namespace content {

/// The game's bursts of particles. Each builder puts particle systems on children of `root` that
/// play once when the object becomes active (so a pooled copy plays again when it is shown) and
/// are done within the time given, after which the object may be removed.

/// A ball's landing: droplets of paint in the side's colour thrown up and out, and a flat ring
/// spreading on the blocks. Done in 1 s.
void BuildSplash(eng::SceneObject& root, Side side);

/// A bomb going off for a side: a flash, a ball of fire, smoke rising, sparks, paint thrown in the
/// side's colour and a ring spreading to the bomb's reach of 3.4. Done in 2 s.
void BuildBombBurst(eng::SceneObject& root, Side side);

/// Paper confetti in the palette's colours, thrown high from `root` in a wide cone and fluttering
/// down, tumbling as it goes. Done in 5 s.
void BuildConfetti(eng::SceneObject& root);

/// A level's celebration when the player wins early: fountains of golden and blue sparkles from
/// the corners of a board `boardSize` across centred on `root`, and confetti raining over it for
/// about three seconds. Done in 7 s.
void BuildWinParticles(eng::SceneObject& root, const eng::Vec2& boardSize = {20, 30});

}  // namespace content
