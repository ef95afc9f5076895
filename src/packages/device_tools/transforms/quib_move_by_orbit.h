#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace pkg {

/// Circles its object round a target on a horizontal circle, turning it by the same angle, so
/// that an object that looks at a resting target keeps looking at it. It faces the target when
/// it starts; without a target it stays put.
class QuibMoveByOrbit : public eng::Component {
 public:
  // Set by content.
  eng::Ref<eng::SceneObject> target;
  /// Degrees a second of game time.
  float speedMod = 10;

  void OnStart() override;
  void OnFrame() override;

 private:
  /// Where the target stood when the orbit started.
  eng::Vec3 _point{0};
};

}  // namespace pkg
