/*
 * Builds a clip's tracks by turning evenly spaced keys into one curve per axis.
 */
#include "engine/render/animation/animation_clip.h"

namespace eng {

// Set length first, since key times are fixed here. The returned reference may dangle once another
// track is added.
AnimationTrack& AnimationClip::Add(std::string path, AnimationTrack::Property property, const std::vector<Vec3>& keys) {
  AnimationTrack track;
  track.path = std::move(path);
  track.property = property;
  const std::size_t count = keys.size();
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<Curve::Key> curveKeys;
    for (std::size_t i = 0; i < count; ++i) {
      float t = count > 1 ? length * static_cast<float>(i) / static_cast<float>(count - 1) : 0;
      // Catmull-Rom tangents make the motion smooth through every key.
      float slope = 0;
      if (count > 2 && i > 0 && i + 1 < count) {
        float step = length / static_cast<float>(count - 1);
        // With length 2 and 5 keys the step is 0.5, so neighbours 1 and 3 give a slope of 2. End
        // keys stay flat.
        slope = (keys[i + 1][axis] - keys[i - 1][axis]) / (2 * step);
      }
      curveKeys.push_back({t, keys[i][axis], slope, slope});
    }
    Curve curve(curveKeys);
    (axis == 0 ? track.x : axis == 1 ? track.y : track.z) = curve;
  }
  tracks.push_back(std::move(track));
  return tracks.back();
}

}  // namespace eng
