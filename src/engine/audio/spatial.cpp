/*
 * Works out how loud and from which direction a source is heard, in the listener's own frame.
 */
#include "engine/audio/spatial.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr float kClosest = 1e-4f;
}

float DistanceGain(AudioRolloff rolloff, float distance, float minDistance, float maxDistance) {
  float nearest = std::max(minDistance, kClosest);
  float farthest = std::max(maxDistance, nearest);
  if (distance <= nearest) return 1;
  float d = std::min(distance, farthest);
  if (rolloff == AudioRolloff::Linear) return farthest > nearest ? (farthest - d) / (farthest - nearest) : 1.0f;
  // With a minimum of 1, distance 4 gives 0.25. Beyond the maximum the gain stops falling but does
  // not reach 0.
  return nearest / d;
}

Vec3 HeardDirection(const ListenerPose& listener, const Vec3& sourcePosition, float spatialBlend, float pan) {
  float angle = std::clamp(pan, -1.0f, 1.0f) * kPi / 2;
  // Pan 1 is a quarter turn, straight to the right; 0 is straight ahead.
  Vec3 flat(std::sin(angle), 0, std::cos(angle));
  float blend = Clamp01(spatialBlend);
  if (blend <= 0) return flat;
  Vec3 offset = glm::inverse(listener.rotation) * (sourcePosition - listener.position);
  float distance = glm::length(offset);
  Vec3 placed = distance > kClosest ? offset / distance : kForward;
  Vec3 between = flat + (placed - flat) * blend;
  float length = glm::length(between);
  // Opposite directions cancel at blend 0.5, leaving no length to divide by, so the flat direction
  // is used.
  return length > kClosest ? between / length : flat;
}

}  // namespace eng
