#pragma once

#include "engine/math/math.h"

namespace eng {
class Component;
}

namespace game {

/// The local position of an element: an interface element's anchored position (z at 0), or
/// the transform's local position for any other object.
eng::Vec3 ElementPosition(const eng::Component& element);
void SetElementPosition(eng::Component& element, const eng::Vec3& position);
/// Moves the element toward `target` by clamp01(2 x smoothed frame time).
void EaseElementToward(eng::Component& element, const eng::Vec3& target);

}  // namespace game
