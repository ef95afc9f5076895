#pragma once

#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace eng {
class LineRenderer;
}

namespace game {

/// The aim line: points from the launcher toward the marker, lifted by a height curve over the
/// distance covered. The line reaches the marker at curve time 1; later points stay above it.
class Trajectory : public eng::Component {
 public:
  // Set by content.
  eng::Ref<eng::LineRenderer> _line;
  int _maxPhysicsFrameIterations = 100;
  /// Height by curve time; time 1 is the marker.
  eng::Curve _yCurve = eng::Curve::Linear(0, 17, 1, 0);

  void SetEnabled(bool shown);
  void Show(const eng::Vec3& start, const eng::Vec3& end);

 private:
  float _distance = 0;
  float _offset = 0;
  eng::Vec3 _endPos{0};
};

}  // namespace game
