#pragma once

#include <memory>
#include <vector>

#include "engine/math/curve.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/gradient.h"
#include "engine/render/effects/ribbon.h"

namespace eng {

/// A strip through points, e.g. the aim line. Width and colour run along it from start (0) to
/// end (1); `smoothing` adds curve points between the given ones, so a line with few points
/// still reads as a smooth arc.
class LineRenderer : public Renderable {
 public:
  std::vector<Vec3> points;
  /// Points are in world space; otherwise in the object's own space.
  bool useWorldSpace = true;
  bool loop = false;
  float width = 0.1f;
  /// Multiplies `width` along the line.
  Curve widthCurve = Curve::Constant(1);
  Gradient color;
  /// Null: the default unlit, blended, white material.
  std::shared_ptr<Material> material;
  int smoothing = 0;
  LineAlignment alignment = LineAlignment::View;
  LineTextureMode textureMode = LineTextureMode::Stretch;

  void SetPositions(std::vector<Vec3> positions) { points = std::move(positions); }
  int positionCount() const { return static_cast<int>(points.size()); }

  void Collect(DrawList& list) override;

 private:
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace eng
