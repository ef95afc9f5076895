/*
 * Samples origin + v t + g t² / 2 at fixed times and hands the points to the line renderer.
 */
#include "game/weapon/trajectory_renderer.h"

#include <vector>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/line_renderer.h"

namespace game {

void TrajectoryRenderer::OnStart() { _line = GetComponent<eng::LineRenderer>(); }

void TrajectoryRenderer::ShowTrajectory(const eng::Vec3& origin, const eng::Vec3& velocity) {
  if (!_line) return;
  auto* physics = engine().Find<eng::Physics>();
  eng::Vec3 gravity = physics ? physics->gravity() : eng::Vec3(0, -9.81f, 0);
  std::vector<eng::Vec3> points;
  for (int i = 0; i < kPoints; ++i) {
    float t = static_cast<float>(i) * kTimeStep;
    points.push_back(origin + velocity * t + gravity * (t * t * 0.5f));
    // The point below ground is kept, so the line crosses y = 0; otherwise it stops at 9.9
    // seconds.
    if (points.back().y < 0) break;
  }
  _line->SetPositions(std::move(points));
}

}  // namespace game
