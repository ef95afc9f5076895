/*
 * Blends each constrained transform toward its target in world space and keeps its local pose from
 * before and after the blend, so that the next frame can tell whether anything else moved it.
 */
#include "engine/render/animation/rig.h"

#include "engine/scene/scene_object.h"

namespace eng {

void Rig::Add(SceneObject& constrained, SceneObject& target, float positionWeight, float rotationWeight) {
  constraints.push_back({&constrained, &target, positionWeight, rotationWeight});
}

void Rig::OnLateFrame() {
  memory_.resize(constraints.size());
  const float w = Clamp01(weight);
  for (std::size_t i = 0; i < constraints.size(); ++i) {
    Constraint& c = constraints[i];
    Memory& m = memory_[i];
    if (!c.constrained || !c.target) continue;
    Transform& t = c.constrained->transform();
    const bool untouched = m.valid && t.localPosition() == m.wrotePosition && t.localRotation() == m.wroteRotation;
    // Without this restore, a transform nobody animates would blend from last frame's result and
    // creep all the way to the target even at a weight of 0.5.
    if (untouched) {
      t.SetLocalPosition(m.ownPosition);
      t.SetLocalRotation(m.ownRotation);
    }
    m.ownPosition = t.localPosition();
    m.ownRotation = t.localRotation();
    const Vec3 position = glm::mix(t.position(), c.target->transform().position(), w * Clamp01(c.positionWeight));
    const Quat rotation = Slerp(t.rotation(), c.target->transform().rotation(), w * Clamp01(c.rotationWeight));
    t.SetPositionAndRotation(position, rotation);
    // Read back in local space, because the next frame's test compares local values exactly.
    m.wrotePosition = t.localPosition();
    m.wroteRotation = t.localRotation();
    m.valid = true;
  }
}

}  // namespace eng
