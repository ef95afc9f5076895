/*
 * Samples the aim line at evenly spaced curve times and hands the points to the line renderer.
 */
#include "game/weapon/trajectory.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/effects/line_renderer.h"

namespace game {

void Trajectory::SetEnabled(bool shown) {
  if (_line) _line->SetEnabled(shown);
}

void Trajectory::Show(const eng::Vec3& start, const eng::Vec3& end) {
  if (!_line) return;
  // At least one point, which also keeps the division below from a zero count.
  int count = std::max(_maxPhysicsFrameIterations, 1);
  _endPos = end;
  _distance = glm::distance(start, end);
  // Distance 10 with 100 points steps by 0.1, so about the tenth step reaches the marker.
  _offset = _distance / static_cast<float>(count);
  std::vector<eng::Vec3> points;
  points.reserve(static_cast<std::size_t>(count));
  float t = 0;
  for (int i = 0; i < count; ++i) {
    eng::Vec3 lifted(end.x, _yCurve.Evaluate(t), end.z);
    points.push_back(start + eng::Clamp01(t) * (lifted - start));
    t += _offset;
  }
  _line->SetPositions(std::move(points));
}

}  // namespace game
