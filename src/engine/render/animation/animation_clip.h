#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace eng {

/// One animated value of one transform below the animator: its local position, its local
/// rotation as Euler degrees (see `Euler`) or its local scale, one curve an axis over seconds.
struct AnimationTrack {
  enum class Property { Position, Rotation, Scale };
  /// Slash-separated names below the animator's object ("Arm/Hand"); empty: the object itself.
  std::string path;
  Property property = Property::Position;
  Curve x;
  Curve y;
  Curve z;

  Vec3 Evaluate(float seconds) const { return {x.Evaluate(seconds), y.Evaluate(seconds), z.Evaluate(seconds)}; }
};

/// A procedural animation: tracks over `length` seconds, looping or holding its last pose.
class AnimationClip : public Object {
 public:
  std::string name;
  float length = 1;
  bool loop = true;
  std::vector<AnimationTrack> tracks;

  /// A track keyed at evenly spaced times over the clip's length, smooth between keys.
  AnimationTrack& Add(std::string path, AnimationTrack::Property property, const std::vector<Vec3>& keys);
};

}  // namespace eng
