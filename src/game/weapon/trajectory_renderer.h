#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace eng {
class LineRenderer;
}

namespace game {

/// A ballistic preview: the path of a point launched with a velocity under gravity, cut just
/// below the ground (y = 0).
class TrajectoryRenderer : public eng::Component {
 public:
  static constexpr int kPoints = 100;
  static constexpr float kTimeStep = 0.1f;

  void OnStart() override;
  /// Points every `kTimeStep` seconds from the origin, ending at the first one below y = 0.
  void ShowTrajectory(const eng::Vec3& origin, const eng::Vec3& velocity);

 private:
  eng::Ref<eng::LineRenderer> _line;
};

}  // namespace game
