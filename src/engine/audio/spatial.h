#pragma once

#include "engine/math/math.h"

namespace eng {

/// How a positional sound fades with distance beyond its minimum distance: as the minimum
/// distance over the distance (a halving for each doubling), or in a straight line to silence
/// at the maximum distance.
enum class AudioRolloff { Logarithmic, Linear };

/// Where the sound is heard from: the active listener's world place.
struct ListenerPose {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
};

/// The gain of a positional sound at `distance`: 1 up to `minDistance`, no further fall
/// beyond `maxDistance`.
float DistanceGain(AudioRolloff rolloff, float distance, float minDistance, float maxDistance);

/// The unit direction, relative to the listener, from which a sound is heard: from the pan
/// (-1 left to 1 right, in front) when flat, from its place when positional, and between the
/// two for a spatial blend between 0 and 1. In the listener's axes: x right, y up, z forward.
Vec3 HeardDirection(const ListenerPose& listener, const Vec3& sourcePosition, float spatialBlend, float pan);

}  // namespace eng
