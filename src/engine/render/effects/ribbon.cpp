/*
 * Smooth thickens a list of points into a curve, and Build lays a strip of triangles along the
 * result. Build places two vertices at each station, one on either side of the line, and joins
 * neighbouring stations with two triangles. It appends to the caller's arrays, so a caller that
 * reuses them must clear them first.
 */
#include "engine/render/effects/ribbon.h"

#include <cmath>

namespace eng {

std::vector<RibbonPoint> Ribbon::Smooth(std::span<const RibbonPoint> points, int subdivisions, bool loop) {
  if (subdivisions <= 0 || points.size() < 3) return {points.begin(), points.end()};
  const auto count = static_cast<int>(points.size());
  // Each segment needs a neighbour on both sides. A loop wraps around, so -1 among 4 points gives
  // 3; an open line repeats its end point.
  auto at = [&](int i) -> const RibbonPoint& {
    if (loop) return points[static_cast<std::size_t>(((i % count) + count) % count)];
    return points[static_cast<std::size_t>(std::clamp(i, 0, count - 1))];
  };
  std::vector<RibbonPoint> out;
  const int segments = loop ? count : count - 1;
  for (int i = 0; i < segments; ++i) {
    const RibbonPoint& p0 = at(i - 1);
    const RibbonPoint& p1 = at(i);
    const RibbonPoint& p2 = at(i + 1);
    const RibbonPoint& p3 = at(i + 2);
    for (int s = 0; s <= subdivisions; ++s) {
      // Only the last segment of an open line writes its end point. Three points with 2
      // subdivisions give 2 + 3 = 5 points when open and 3 * 2 = 6 in a loop.
      if (s == subdivisions && (i + 1 < segments || loop)) break;  // the next segment starts here
      float t = static_cast<float>(s) / static_cast<float>(subdivisions);
      float t2 = t * t;
      float t3 = t2 * t;
      Vec3 position = 0.5f * ((2.0f * p1.position) + (-p0.position + p2.position) * t +
                              (2.0f * p0.position - 5.0f * p1.position + 4.0f * p2.position - p3.position) * t2 +
                              (-p0.position + 3.0f * p1.position - 3.0f * p2.position + p3.position) * t3);
      // Width and colour blend linearly, so they can't overshoot their end values as the curve
      // can.
      out.push_back({position, p1.width + (p2.width - p1.width) * t, glm::mix(p1.color, p2.color, t)});
    }
  }
  return out;
}

void Ribbon::Build(std::span<const RibbonPoint> points, const Vec3& eye, LineAlignment alignment,
                   LineTextureMode textureMode, bool loop, std::vector<Vertex>& vertices,
                   std::vector<std::uint32_t>& indices) {
  if (points.size() < 2) return;
  const std::size_t count = points.size();
  float total = 0;
  for (std::size_t i = 1; i < count; ++i) total += glm::distance(points[i - 1].position, points[i].position);
  if (loop) total += glm::distance(points.back().position, points.front().position);
  // Points that all coincide give no direction, and Stretch would divide by zero.
  if (total <= 1e-6f) return;
  const auto first = static_cast<std::uint32_t>(vertices.size());
  float along = 0;
  Vec3 lastSide(1, 0, 0);
  // A loop visits its first point again, because that point needs u at 0 for the start and at the
  // full length for the end.
  const std::size_t stations = loop ? count + 1 : count;
  for (std::size_t k = 0; k < stations; ++k) {
    const std::size_t i = k % count;
    const RibbonPoint& p = points[i];
    if (k > 0) along += glm::distance(points[(k - 1) % count].position, p.position);
    const Vec3 prev = (k == 0 && !loop) ? p.position : points[(k + count - 1) % count].position;
    const Vec3 next = (k + 1 >= stations && !loop) ? p.position : points[(k + 1) % count].position;
    Vec3 tangent = next - prev;
    Vec3 normal = alignment == LineAlignment::Flat ? Vec3(0, 1, 0) : eye - p.position;
    Vec3 side = glm::cross(tangent, normal);
    float length = glm::length(side);
    // The cross product vanishes when the line points straight at the eye or its neighbours
    // coincide. Keeping the previous side avoids a division by zero and a sudden twist.
    side = length > 1e-8f ? side / length : lastSide;
    lastSide = side;
    const float u = textureMode == LineTextureMode::Stretch ? along / total : along;
    const Vec3 facing = glm::length(normal) > 1e-8f ? glm::normalize(normal) : Vec3(0, 1, 0);
    vertices.push_back({p.position - side * (p.width * 0.5f), facing, {u, 0}, p.color});
    vertices.push_back({p.position + side * (p.width * 0.5f), facing, {u, 1}, p.color});
  }
  for (std::uint32_t k = 0; k + 1 < stations; ++k) {
    // Station k owns vertices a and a + 1, the next one a + 2 and a + 3. The offset `first` skips
    // vertices that were already in the array.
    std::uint32_t a = first + k * 2;
    indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
}

std::shared_ptr<Material> Ribbon::DefaultMaterial() {
  // Made once on first use and then shared, so a change to it shows on every line that uses it.
  static std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>();
    m->name = "Line";
    m->unlit = true;
    m->blend = BlendMode::Transparent;
    m->fog = false;
    m->doubleSided = true;
    return m;
  }();
  return material;
}

}  // namespace eng
