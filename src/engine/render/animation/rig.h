#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace eng {

class SceneObject;

/// Pulls transforms toward targets by `weight` after animation, e.g. a hand that holds a ball
/// while the weight is 1 and follows its animation at 0. It runs in the late handlers, after
/// the animators; when nothing else moved a constrained transform since, it starts again from
/// that transform's own pose, so lowering the weight lets it go back.
class Rig : public Component {
 public:
  void OnLateFrame() override;

  struct Constraint {
    Ref<SceneObject> constrained;
    Ref<SceneObject> target;
    float positionWeight = 1;
    float rotationWeight = 1;
  };
  /// 0 to 1: how much of every constraint applies.
  float weight = 0;
  std::vector<Constraint> constraints;

  void Add(SceneObject& constrained, SceneObject& target, float positionWeight = 1, float rotationWeight = 1);

 private:
  struct Memory {
    Vec3 ownPosition;
    Quat ownRotation;
    Vec3 wrotePosition;
    Quat wroteRotation;
    bool valid = false;
  };
  std::vector<Memory> memory_;
};

}  // namespace eng
