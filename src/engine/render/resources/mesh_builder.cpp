/*
 * Builds meshes from formulas: a shape hands `AddPatch` a function from (u, v) to a vertex, and
 * `AddPatch` samples it on a grid and appends vertices and triangles. Sphere, capsule and frustum
 * go through `Revolve`, which sweeps a profile about y. Shapes write white vertices and leave the
 * triangle order to `AddPatch`, which reads it off the normals, so these must point to the outer
 * side. `Finish` comes last, since it colours the vertices and calls `Changed` on the completed
 * mesh.
 */
#include "engine/render/resources/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {
namespace {

constexpr float kTwoPi = 2.0f * kPi;

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh, const Color& color, const char* name) {
  // `Tint` multiplies, so white vertices end up exactly `color`. `Changed` has to follow the last
  // vertex edit, or the bounds would not match the shape.
  mesh->Tint(color);
  mesh->name = name;
  mesh->Changed();
  return mesh;
}

/// A point on a surface of revolution about y: `profile(v)` gives (radius, height, normal radius, normal y).
std::shared_ptr<Mesh> Revolve(int segments, int rows, const std::function<Vec4(float v)>& profile) {
  auto mesh = std::make_shared<Mesh>();
  // u = 0 and u = 1 land on the same points but get separate vertices, so that a texture can end
  // at 1 on one side of the seam and start at 0 on the other.
  MeshBuilder::AddPatch(*mesh, segments, rows, [&](float u, float v) {
    Vec4 p = profile(v);
    float angle = u * kTwoPi;
    Vec3 around(std::cos(angle), 0, std::sin(angle));
    Vec3 normal = around * p.z + Vec3(0, p.w, 0);
    float length = glm::length(normal);
    return Vertex{around * p.x + Vec3(0, p.y, 0),
                  length > 1e-6f ? normal / length : Vec3(0, p.w >= 0 ? 1 : -1, 0),
                  {u, v},
                  colors::kWhite};
  });
  return mesh;
}

/// A flat disc cap at height y facing up or down.
void AddCap(Mesh& mesh, float radius, float y, bool up, int segments) {
  // A cone's top has radius 0: a cap there would have no area, and the uvs below would divide by
  // zero.
  if (radius <= 0) return;
  // Row v = 0 collapses into the centre and row v = 1 is the rim. The rim vertices are not shared
  // with the side, which keeps the edge hard in the shading.
  MeshBuilder::AddPatch(mesh, segments, 1, [&](float u, float v) {
    float angle = u * kTwoPi;
    float r = radius * v;
    Vec3 p(std::cos(angle) * r, y, std::sin(angle) * r);
    return Vertex{
        p, {0, up ? 1.0f : -1.0f, 0}, {p.x / radius * 0.5f + 0.5f, p.z / radius * 0.5f + 0.5f}, colors::kWhite};
  });
}

}  // namespace

void MeshBuilder::AddPatch(Mesh& mesh, int columns, int rows, const std::function<Vertex(float, float)>& at) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const int stride = columns + 1;
  for (int y = 0; y <= rows; ++y) {
    for (int x = 0; x <= columns; ++x) {
      mesh.vertices.push_back(
          at(static_cast<float>(x) / static_cast<float>(columns), static_cast<float>(y) / static_cast<float>(rows)));
    }
  }
  auto index = [&](int x, int y) { return first + static_cast<std::uint32_t>(y * stride + x); };
  // Pick the winding from the first quad that is not degenerate (poles and cone tips are).
  bool flip = false;
  for (int y = 0; y < rows; ++y) {
    bool found = false;
    for (int x = 0; x < columns && !found; ++x) {
      const Vertex& a = mesh.vertices[index(x, y)];
      const Vertex& b = mesh.vertices[index(x + 1, y)];
      const Vertex& c = mesh.vertices[index(x + 1, y + 1)];
      const Vertex& d = mesh.vertices[index(x, y + 1)];
      // Summing both triangles gives a direction even when one edge of the quad has collapsed. For
      // a 1 x 1 `Plane` the sum is (0, -2, 0) and the normals add up to (0, 4, 0): the dot product
      // is -8, so the patch is flipped. This one quad decides for the whole patch; if all are
      // degenerate, nothing is flipped.
      Vec3 face = glm::cross(b.position - a.position, c.position - a.position) +
                  glm::cross(c.position - a.position, d.position - a.position);
      if (glm::length(face) < 1e-10f) continue;
      flip = glm::dot(face, a.normal + b.normal + c.normal + d.normal) < 0;
      found = true;
    }
    if (found) break;
  }
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      std::uint32_t a = index(x, y);
      std::uint32_t b = index(x + 1, y);
      std::uint32_t c = index(x + 1, y + 1);
      std::uint32_t d = index(x, y + 1);
      if (flip) std::swap(b, d);
      mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
    }
  }
}

std::shared_ptr<Mesh> MeshBuilder::Box(const Vec3& size, const Color& color) {
  auto mesh = std::make_shared<Mesh>();
  const Vec3 half = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {1.0f, -1.0f}) {
      Vec3 normal(0);
      normal[axis] = side;
      Vec3 u(0);
      u[(axis + 1) % 3] = 1;
      Vec3 v(0);
      v[(axis + 2) % 3] = 1;
      AddPatch(*mesh, 1, 1, [&](float s, float t) {
        Vec3 p =
            normal * half[axis] + u * ((s - 0.5f) * size[(axis + 1) % 3]) + v * ((t - 0.5f) * size[(axis + 2) % 3]);
        return Vertex{p, normal, {s, t}, colors::kWhite};
      });
    }
  }
  return Finish(mesh, color, "Box");
}

std::shared_ptr<Mesh> MeshBuilder::RoundedBox(const Vec3& size, float radius, int segments, const Color& color) {
  const Vec3 half = size * 0.5f;
  // A radius above half the shortest side would make `inner` negative: size (2, 1, 1) with radius
  // 0.8 is cut to 0.5.
  radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  // Without a radius, `p - core` below would be zero and could not be normalised.
  if (radius <= 1e-5f) return Box(size, color);
  segments = std::max(segments, 1);
  const Vec3 inner = half - Vec3(radius);
  // Stations along one axis: the bevel at even angles, the flat middle, the other bevel.
  auto stations = [&](int axis) {
    std::vector<float> out;
    for (int i = 0; i <= segments; ++i) {
      // The tangent spaces the stations so that the normals turn in equal steps: with 3 segments
      // they lean 45, 30, 15 and 0 degrees. At i = 0 the tangent is 1 and the station is the box's
      // edge, where the neighbouring face arrives at the same 45 degrees.
      out.push_back(-inner[axis] -
                    radius * std::tan(kPi * 0.25f * (1.0f - static_cast<float>(i) / static_cast<float>(segments))));
    }
    for (int i = segments; i >= 0; --i) out.push_back(-out[static_cast<std::size_t>(i)]);
    return out;
  };
  auto mesh = std::make_shared<Mesh>();
  for (int axis = 0; axis < 3; ++axis) {
    const int ua = (axis + 1) % 3;
    const int va = (axis + 2) % 3;
    const std::vector<float> us = stations(ua);
    const std::vector<float> vs = stations(va);
    const int columns = static_cast<int>(us.size()) - 1;
    const int rows = static_cast<int>(vs.size()) - 1;
    for (float side : {1.0f, -1.0f}) {
      AddPatch(*mesh, columns, rows, [&](float s, float t) {
        Vec3 p(0);
        p[axis] = side * half[axis];
        p[ua] = us[static_cast<std::size_t>(std::lround(s * static_cast<float>(columns)))];
        p[va] = vs[static_cast<std::size_t>(std::lround(t * static_cast<float>(rows)))];
        // The nearest point of the inner box. p lies on the outer face, a full radius away along
        // `axis`, so the normal never has zero length; the surface is then placed one radius out
        // from that point.
        Vec3 core = glm::clamp(p, -inner, inner);
        Vec3 normal = glm::normalize(p - core);
        Vec3 position = core + normal * radius;
        Vec2 uv(position[ua] / size[ua] + 0.5f, position[va] / size[va] + 0.5f);
        return Vertex{position, normal, uv, colors::kWhite};
      });
    }
  }
  // Shadows cannot tell the bevel from a plain box, and the box has a tenth of the triangles.
  mesh->shadowMesh = Box(size);
  return Finish(mesh, color, "RoundedBox");
}

std::shared_ptr<Mesh> MeshBuilder::Plane(const Vec2& size, int columns, int rows, const Color& color) {
  auto mesh = std::make_shared<Mesh>();
  AddPatch(*mesh, columns, rows, [&](float u, float v) {
    return Vertex{{(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, {0, 1, 0}, {u, v}, colors::kWhite};
  });
  return Finish(mesh, color, "Plane");
}

std::shared_ptr<Mesh> MeshBuilder::Quad(const Vec2& size, const Color& color) {
  auto mesh = std::make_shared<Mesh>();
  AddPatch(*mesh, 1, 1, [&](float u, float v) {
    return Vertex{{(u - 0.5f) * size.x, (v - 0.5f) * size.y, 0}, {0, 0, -1}, {u, v}, colors::kWhite};
  });
  return Finish(mesh, color, "Quad");
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings, const Color& color) {
  auto mesh = Revolve(segments, rings, [&](float v) {
    float polar = (1.0f - v) * kPi;             // v = 0 at the bottom pole
    float r = std::max(std::sin(polar), 0.0f);  // exactly 0 at the poles
    float y = std::cos(polar);
    return Vec4(r * radius, y * radius, r, y);
  });
  return Finish(mesh, color, "Sphere");
}

std::shared_ptr<Mesh> MeshBuilder::Frustum(float bottomRadius, float topRadius, float height, int segments,
                                           const Color& color) {
  // The side runs along (topRadius - bottomRadius, height), and (1, slope) is perpendicular to it:
  // radii 1 and 0 with height 2 give slope 0.5, and -1 * 1 + 2 * 0.5 = 0.
  const float slope = (bottomRadius - topRadius) / height;  // outward lean of the side's normal
  auto mesh = Revolve(segments, 1, [&](float v) {
    return Vec4(bottomRadius + (topRadius - bottomRadius) * v, (v - 0.5f) * height, 1.0f, slope);
  });
  AddCap(*mesh, bottomRadius, -height * 0.5f, false, segments);
  AddCap(*mesh, topRadius, height * 0.5f, true, segments);
  return Finish(mesh, color, "Frustum");
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments, const Color& color) {
  auto mesh = Frustum(radius, radius, height, segments, color);
  mesh->name = "Cylinder";
  return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Cone(float radius, float height, int segments, const Color& color) {
  auto mesh = Frustum(radius, 0, height, segments, color);
  mesh->name = "Cone";
  return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Capsule(float radius, float height, int segments, const Color& color) {
  // A height below two radii leaves no straight part, and the result is a sphere taller than
  // asked.
  const float straight = std::max(height - 2 * radius, 0.0f);
  const int capRings = std::max(segments / 4, 3);
  const int rows = capRings * 2 + 1;
  auto mesh = Revolve(segments, rows, [&](float v) {
    // Rows 0..capRings: bottom half sphere; the last capRings: top half; one straight row between.
    float row = v * static_cast<float>(rows);
    float polar = 0;
    float shift = 0;
    // With 20 segments there are 5 rings a cap and 11 rows. Rows 5 and 6 both have polar angle pi
    // / 2 but opposite shifts, so the quads between them form the straight side. Radius 0.5 and
    // height 2 put them at y = -0.5 and 0.5, and the poles at -1 and 1.
    if (row <= static_cast<float>(capRings)) {
      polar = kPi - row / static_cast<float>(capRings) * kPi * 0.5f;
      shift = -straight * 0.5f;
    } else {
      polar = (static_cast<float>(rows) - row) / static_cast<float>(capRings) * kPi * 0.5f;
      shift = straight * 0.5f;
    }
    float r = std::max(std::sin(polar), 0.0f);
    float y = std::cos(polar);
    return Vec4(r * radius, y * radius + shift, r, y);
  });
  return Finish(mesh, color, "Capsule");
}

std::shared_ptr<Mesh> MeshBuilder::Torus(float radius, float tube, int segments, int sides, const Color& color) {
  auto mesh = std::make_shared<Mesh>();
  AddPatch(*mesh, segments, sides, [&](float u, float v) {
    float around = u * kTwoPi;
    float turn = v * kTwoPi;
    Vec3 out(std::cos(around), 0, std::sin(around));
    Vec3 normal = out * std::cos(turn) + Vec3(0, std::sin(turn), 0);
    return Vertex{out * radius + normal * tube, normal, {u, v}, colors::kWhite};
  });
  return Finish(mesh, color, "Torus");
}

std::shared_ptr<Mesh> MeshBuilder::Ring(float inner, float outer, int segments, const Color& color) {
  auto mesh = std::make_shared<Mesh>();
  AddPatch(*mesh, segments, 1, [&](float u, float v) {
    float angle = u * kTwoPi;
    // With `inner` 0 the first row collapses into the centre, and half the triangles have no area.
    float r = inner + (outer - inner) * v;
    return Vertex{{std::cos(angle) * r, 0, std::sin(angle) * r}, {0, 1, 0}, {u, v}, colors::kWhite};
  });
  return Finish(mesh, color, "Ring");
}

}  // namespace eng
