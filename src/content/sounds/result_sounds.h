#pragma once

#include "engine/audio/wave.h"

namespace content::sounds {

/// A match won: a short happy arpeggio up to a ringing major chord, about two seconds.
eng::Wave WinFanfare();
/// A match lost: three gentle notes stepping down a minor triad.
eng::Wave LoseTune();
/// A new rank reached: a quick run up two octaves into a bright, shimmering chord.
eng::Wave RankUp();

}  // namespace content::sounds
