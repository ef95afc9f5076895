#pragma once

#include "engine/audio/wave.h"

namespace content::sounds {

/// A button pressed in: a crisp, short click with a little body under it.
eng::Wave ButtonClick();
/// The shop opening, and each card popping in: a bubbly pop.
eng::Wave CardPop();
/// An ability bought: a bright chime of two notes a fifth apart.
eng::Wave Purchase();
/// One of the last seconds of a match: a wooden tick.
eng::Wave CountdownTick();
/// One point of experience counted up: a very short, quiet blip.
eng::Wave ExperienceTick();

}  // namespace content::sounds
