/*
 * Swings a transform round a point by applying one turn to both its offset and its rotation.
 */
#include "packages/device_tools/transforms/rotate_around.h"

namespace pkg {

void RotateAround(eng::Transform& transform, const eng::Vec3& point, const eng::Vec3& axis, float degrees) {
  const eng::Quat turn = eng::AngleAxis(degrees, axis);
  transform.SetPositionAndRotation(point + turn * (transform.position() - point), turn * transform.rotation());
}

}  // namespace pkg
