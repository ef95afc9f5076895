#include "content/models/launchers/ground_shadow.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace content {

void GroundShadow::OnLateFrame() {
  eng::Transform* parent = transform().parent();
  if (!parent) return;
  const eng::Vec3 above = parent->position();
  const float height = std::max(above.y - groundHeight, 0.0f);
  const float near = std::clamp(1.0f - height / fadeHeight, 0.0f, 1.0f);
  transform().SetPositionAndRotation({above.x, groundHeight, above.z}, eng::Quat(1, 0, 0, 0));
  // A parent that is scaled (popping, spinning) must not stretch the blob.
  const eng::Vec3 parentScale = glm::max(parent->lossyScale(), eng::Vec3(1e-4f));
  transform().SetLocalScale(eng::Vec3(size * (0.45f + 0.55f * near)) / parentScale);
}

}  // namespace content
