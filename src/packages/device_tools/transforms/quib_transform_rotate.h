#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace pkg {

/// Spins its object in place about the world's right, up and forward axes, in that order.
class QuibTransformRotate : public eng::Component {
 public:
  /// Degrees a second of game time about each world axis.
  eng::Vec3 eulerAnglesSpeed{0};

  void OnFrame() override;
};

}  // namespace pkg
