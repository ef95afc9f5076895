#pragma once

#include "engine/math/math.h"
#include "engine/scene/transform.h"

namespace pkg {

/// Turns `transform` by `degrees` about the world axis `axis` through the world point `point`:
/// its position swings round the point and its rotation turns by the same angle.
void RotateAround(eng::Transform& transform, const eng::Vec3& point, const eng::Vec3& axis, float degrees);

}  // namespace pkg
