#pragma once

#include <algorithm>
#include <limits>

#include "engine/math/math.h"

namespace eng {

/// An axis-aligned box, for culling and for fitting the shadow map. Empty until something is added.
struct RenderBounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{-std::numeric_limits<float>::max()};

  bool empty() const { return min.x > max.x; }
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 extents() const { return (max - min) * 0.5f; }
  void Encapsulate(const Vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Encapsulate(const RenderBounds& other) {
    if (other.empty()) return;
    Encapsulate(other.min);
    Encapsulate(other.max);
  }
  /// The box around this box once moved by `matrix`.
  RenderBounds Transformed(const Mat4& matrix) const {
    if (empty()) return {};
    Vec3 c = Vec3(matrix * Vec4(center(), 1));
    Vec3 e = extents();
    Vec3 r{0};
    for (int axis = 0; axis < 3; ++axis) {
      r += glm::abs(Vec3(matrix[axis])) * e[axis];
    }
    return {c - r, c + r};
  }
};

}  // namespace eng
