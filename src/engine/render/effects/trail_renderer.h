#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/math/curve.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/gradient.h"
#include "engine/render/effects/ribbon.h"

namespace eng {

/// A strip left behind by its moving object, e.g. a flying ball. Points older than `time`
/// seconds drop off the tail; width and colour run from the head (0) to the tail (1), so the
/// default fades out. Enabling it starts a fresh trail.
class TrailRenderer : public Renderable {
 public:
  void OnEnable() override;
  void OnLateFrame() override;

  /// Seconds a point lives.
  float time = 0.4f;
  /// A new point is added once the object has moved this far.
  float minVertexDistance = 0.1f;
  float width = 0.3f;
  Curve widthCurve = Curve::Linear(0, 1, 1, 0);
  Gradient color = Gradient::FadeOut(colors::kWhite);
  std::shared_ptr<Material> material;
  /// Off: no new points, the tail still fades.
  bool emitting = true;
  int smoothing = 2;

  void Clear();
  int pointCount() const { return static_cast<int>(points_.size()); }
  void Collect(DrawList& list) override;

 private:
  struct Point {
    Vec3 position;
    double bornAt;
  };
  std::deque<Point> points_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace eng
