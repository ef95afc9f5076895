/*
 * Turns the points into ribbon points with width and colour, smooths them, and hands the triangles
 * built for the current view to the draw list.
 */
#include "engine/render/effects/line_renderer.h"

#include "engine/scene/transform.h"

namespace eng {

void LineRenderer::Collect(DrawList& list) {
  if (points.size() < 2) return;
  std::vector<RibbonPoint> strip;
  strip.reserve(points.size());
  const float last = static_cast<float>(points.size() - 1);
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Goes by index, not distance: three points get 0, 0.5 and 1 however unevenly they are spaced.
    float t = static_cast<float>(i) / last;
    Vec3 position = useWorldSpace ? points[i] : transform().TransformPoint(points[i]);
    strip.push_back({position, width * widthCurve.Evaluate(t), color.Evaluate(t)});
  }
  std::vector<RibbonPoint> smooth = Ribbon::Smooth(strip, smoothing, loop);
  vertices_.clear();
  indices_.clear();
  Ribbon::Build(smooth, list.view().position, alignment, textureMode, loop, vertices_, indices_);
  list.AddGeometry(material ? *material : *Ribbon::DefaultMaterial(), vertices_, indices_);
}

}  // namespace eng
