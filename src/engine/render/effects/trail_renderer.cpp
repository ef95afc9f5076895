/*
 * Late in each frame the object's position is recorded with its time, and points that are too old
 * leave the front of the queue. Collect walks the queue backwards to build the strip from head to
 * tail.
 */
#include "engine/render/effects/trail_renderer.h"

#include "engine/engine.h"

namespace eng {

void TrailRenderer::OnEnable() {
  Renderable::OnEnable();
  Clear();
}

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::OnLateFrame() {
  const double now = engine().time().time();
  while (!points_.empty() && now - points_.front().bornAt > time) points_.pop_front();
  if (!emitting) return;
  Vec3 head = transform().position();
  // Measured from the last stored point, so slow movement adds up over frames until it is far
  // enough.
  if (points_.empty() || glm::distance(points_.back().position, head) >= minVertexDistance) {
    points_.push_back({head, now});
  }
}

void TrailRenderer::Collect(DrawList& list) {
  if (points_.empty()) return;
  const double now = engine().time().time();
  std::vector<RibbonPoint> strip;
  strip.reserve(points_.size() + 1);
  auto add = [&](const Vec3& position, double bornAt) {
    // Age follows time, not distance: with a life of 0.4 seconds, a point 0.1 seconds old sits at
    // 0.25. A life of zero counts as fully aged instead of dividing by zero.
    float age = time > 0 ? static_cast<float>((now - bornAt) / time) : 1.0f;
    age = Clamp01(age);
    strip.push_back({position, width * widthCurve.Evaluate(age), color.Evaluate(age)});
  };
  // Head first: the object's place now, then the points from newest to oldest.
  if (emitting) add(transform().position(), now);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
    // A newest point at the head's own place would add a segment without length.
    if (emitting && it == points_.rbegin() && glm::distance(it->position, transform().position()) < 1e-4f) continue;
    add(it->position, it->bornAt);
  }
  std::vector<RibbonPoint> smooth = Ribbon::Smooth(strip, smoothing, false);
  vertices_.clear();
  indices_.clear();
  Ribbon::Build(smooth, list.view().position, LineAlignment::View, LineTextureMode::Stretch, false, vertices_,
                indices_);
  list.AddGeometry(material ? *material : *Ribbon::DefaultMaterial(), vertices_, indices_);
}

}  // namespace eng
