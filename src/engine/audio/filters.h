#pragma once

#include "engine/audio/wave.h"

namespace eng::synth {

/// Keeps what lies below `cutoffHz` and softens what lies above, by 12 dB an octave: a
/// noise burst becomes a thud.
Wave LowPass(Wave wave, float cutoffHz);
/// Keeps what lies above `cutoffHz` and softens what lies below, by 12 dB an octave: a noise
/// burst becomes a hiss.
Wave HighPass(Wave wave, float cutoffHz);

}  // namespace eng::synth
