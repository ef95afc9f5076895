#pragma once

#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace eng {

/// What `Component::OnContact` is told about a new touch, seen from the receiving object:
/// the normal points from the other collider toward this one, and the relative velocity is
/// this object's velocity minus the other's just before the step in which they met.
struct Contact {
  Ref<SceneObject> other;
  Ref<Collider> collider;
  Ref<Collider> otherCollider;
  /// Mean of the touching points, in world space.
  Vec3 point{0};
  Vec3 normal{0};
  Vec3 relativeVelocity{0};
};

}  // namespace eng
