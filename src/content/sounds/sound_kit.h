#pragma once

#include <cstdint>
#include <functional>

#include "engine/audio/wave.h"

namespace content::sounds {

/// Peak levels in dB below full scale. Effects stand out; small sounds that repeat every few
/// seconds sit lower, and ticks that come in bursts lower still, so that a dozen at once stay
/// below the effects; music sits under everything.
inline constexpr float kEffectPeakDb = -3;
inline constexpr float kSoftPeakDb = -9;
inline constexpr float kQuietPeakDb = -12;
inline constexpr float kMusicPeakDb = -9;

/// The frequency of an equal-tempered note by its MIDI number: 69 is A4 at 440 Hz, 60 middle C.
float NoteHz(float midi);

/// A sine whose frequency at each moment is `hzAt(seconds from the start)`: for glides that
/// bend or wobble. `harmonic` multiplies the frequency, so several calls with the same curve
/// stay in phase and add up to one richer tone.
eng::Wave GlideTone(float seconds, const std::function<float(float)>& hzAt, float harmonic = 1);

/// Filtered noise: white noise of `seed` kept between `lowHz` and `highHz`, so no sound
/// carries a hiss above what it needs.
eng::Wave Hush(float seconds, std::uint64_t seed, float lowHz, float highHz);

/// Readies a one-shot sound to ship: takes out any DC, fades the first `fadeIn` and the last
/// `fadeOut` seconds so it neither starts nor stops with a click, and scales its peak to
/// `peakDb`.
eng::Wave Finish(eng::Wave wave, float peakDb, float fadeIn = 0.002f, float fadeOut = 0.01f);

}  // namespace content::sounds
