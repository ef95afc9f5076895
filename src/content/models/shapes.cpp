/*
 * Generates toy meshes vertex by vertex, with colour baked into the vertices. Curved shapes hand
 * MeshBuilder::AddPatch a function from (u, v) to a vertex, while BevelBlock and the two-sided
 * triangle write their own indices. Rock chains the helpers: it displaces a sphere with Hash and
 * then lets Facet split it into flat triangles. Code that edits vertices directly has to end with
 * Changed, so that the mesh's bounds match them. AddOutlineBand and AddTwoSidedTriangle append to
 * the caller's mesh, whereas Facet and ShadeByHeight rewrite it in place.
 */
#include "content/models/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/models/parts.h"
#include "engine/render/resources/mesh_builder.h"

namespace content::shapes {
namespace {

constexpr float kTwoPi = 2.0f * eng::kPi;

}  // namespace

std::vector<OutlinePoint> RoundedOutline(const eng::Vec2& half, float radius, int perCorner) {
  // A radius above half the shorter side would push the arc centres past each other. With half (2,
  // 1) and radius 3 it becomes 1, and the centres sit at (±1, 0).
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  const eng::Vec2 inner = half - eng::Vec2(radius);
  const eng::Vec2 corners[] = {{inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
  std::vector<OutlinePoint> points;
  for (int corner = 0; corner < 4; ++corner) {
    // Both ends of the arc are included, giving perCorner + 1 points a corner, or 28 in all for 6
    // steps. perCorner must be at least 1, because the angle divides by it.
    for (int i = 0; i <= perCorner; ++i) {
      // Counted in quarter turns: corner 1 at step 3 of 6 is 1.5 quarters, or 135 degrees. One
      // corner's last angle is the next one's first, so the straight side between them has the
      // same outward direction at both ends.
      float angle =
          (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(perCorner)) * eng::kPi * 0.5f;
      eng::Vec2 outward(std::cos(angle), std::sin(angle));
      points.push_back({corners[corner] + outward * radius, outward});
    }
  }
  return points;
}

float Hash(const eng::Vec3& point, unsigned seed) {
  // Rounding to thousandths lets points that differ only by float noise, such as the two copies of
  // a seam vertex, hash alike. The offset keeps coordinates down to -1000 from going negative
  // before the cast.
  auto q = [](float v) { return static_cast<unsigned>(static_cast<int>(std::lround(v * 1000.0f)) + 1000000); };
  unsigned h = seed * 0x9e3779b9u ^ q(point.x) * 0x85ebca6bu ^ q(point.y) * 0xc2b2ae35u ^ q(point.z) * 0x27d4eb2fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  // The remainder runs from 0 to 20000, so 0 gives -1, 10000 gives 0 and 20000 gives 1.
  return static_cast<float>(h % 20001u) / 10000.0f - 1.0f;
}

void AddTwoSidedTriangle(eng::Mesh& mesh, const eng::Vec3& a, const eng::Vec3& b, const eng::Vec3& c,
                         const eng::Color& color) {
  // The corners must not lie on one line, or the cross product is zero and has no direction to
  // normalize.
  const eng::Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  for (float side : {1.0f, -1.0f}) {
    for (const eng::Vec3& corner : {a, b, c}) mesh.vertices.push_back({corner, normal * side, {0, 0}, color});
  }
  // The second triangle uses the copies with the negated normal and swaps its last two corners,
  // which reverses the winding so that it faces the other way.
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base + 3, base + 5, base + 4});
  mesh.Changed();
}

std::shared_ptr<eng::Mesh> Frond(float length, float width, float arch, const eng::Color& base, const eng::Color& tip,
                                 bool twoSided) {
  auto mesh = std::make_shared<eng::Mesh>();
  auto surface = [&](float u, float v, float side) {
    float x = length * u;
    // Rises to about 0.16 of arch at u = 0.27, is back at the root's height near u = 0.55, and
    // ends a full arch below it at the tip.
    float spine = arch * (1.2f * u - 2.2f * u * u);
    float half = width * 0.5f * std::pow(std::sin(eng::kPi * std::min(u * 1.15f, 1.0f)), 0.7f);
    float across = (v - 0.5f) * 2.0f;
    float fold = std::abs(across) * half * 0.35f;
    eng::Vertex vertex;
    vertex.position = {x, spine + fold - side * 0.004f, across * half};
    vertex.normal = {0, side, 0};
    vertex.uv = {u, v};
    vertex.color = glm::mix(base, tip, u) * (side > 0 ? 1.0f : 0.8f);
    // Dimming the underside scaled alpha along with the colour, so it is put back to opaque.
    vertex.color.a = 1;
    return vertex;
  };
  for (float side : {1.0f, -1.0f}) {
    if (side < 0 && !twoSided) break;
    // Each face is built in a mesh of its own, so that recalculating normals sees only that face's
    // triangles and does not mix in the opposite ones.
    eng::Mesh part;
    eng::MeshBuilder::AddPatch(part, 5, 2, [&](float u, float v) { return surface(u, v, side); });
    part.RecalculateNormals();
    mesh->Append(part);
  }
  mesh->name = "Frond";
  mesh->Changed();
  return mesh;
}

// The bevel must stay below half the shortest side, since it is not clamped and the insets would
// turn negative. The 30 triangles are 10 on the five faces, 16 on the eight remaining edge bevels
// and 4 on the top corners.
std::shared_ptr<eng::Mesh> BevelBlock(const eng::Vec3& size, float bevel, const eng::Color& color) {
  const eng::Vec3 half = size * 0.5f;
  const eng::Vec3 inset = half - eng::Vec3(bevel);
  auto mesh = std::make_shared<eng::Mesh>();
  // Four corners on each face, each carrying its face's normal; corner (a, s, i, j) lies on the
  // face across axis a on side s, at signs i and j along the two other axes.
  auto index = [](int axis, int side, int i, int j) {
    // Must match the order in which the loops below push vertices: eight per axis, four per side.
    // The bottom face, axis 1 on side 0, is therefore 8 to 11.
    return static_cast<std::uint32_t>(((axis * 2 + side) * 2 + i) * 2 + j);
  };
  auto sign = [](int bit) { return bit ? 1.0f : -1.0f; };
  for (int axis = 0; axis < 3; ++axis) {
    for (int side = 0; side < 2; ++side) {
      for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
          eng::Vec3 normal(0);
          normal[axis] = sign(side);
          eng::Vec3 position(0);
          position[axis] = sign(side) * half[axis];
          position[(axis + 1) % 3] = sign(i) * inset[(axis + 1) % 3];
          position[(axis + 2) % 3] = sign(j) * inset[(axis + 2) % 3];
          mesh->vertices.push_back({position, normal, {static_cast<float>(i), static_cast<float>(j)}, color});
        }
      }
    }
  }
  // The bottom face and whatever touches it stay out; the sides reach down to the foot instead.
  auto onBottom = [&](std::uint32_t v) { return v >= index(1, 0, 0, 0) && v <= index(1, 0, 1, 1); };
  for (eng::Vertex& vertex : mesh->vertices) {
    // Only side faces have a normal without y. With a height of 1 and a bevel of 0.1, their lower
    // corners move from -0.4 to -0.5.
    if (vertex.normal.y == 0 && vertex.position.y < 0) vertex.position.y = -half.y;
  }
  // Front faces point away from the middle, since the box is convex and centred.
  auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (onBottom(a) || onBottom(b) || onBottom(c)) return;
    const eng::Vec3& pa = mesh->vertices[a].position;
    const eng::Vec3& pb = mesh->vertices[b].position;
    const eng::Vec3& pc = mesh->vertices[c].position;
    // The sum of the corners points from the middle toward the triangle, so a negative product
    // means it faces inward. Fixing that here lets callers list corners in either winding.
    if (glm::dot(glm::cross(pb - pa, pc - pa), pa + pb + pc) < 0) std::swap(b, c);
    mesh->indices.insert(mesh->indices.end(), {a, b, c});
  };
  auto quad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  };
  // The corner of face (axis, side) whose bit along `onAxis` is `onBit`, the other bit free.
  auto corner = [&](int axis, int side, int onAxis, int onBit, int freeBit) {
    const int u = (axis + 1) % 3;
    return onAxis == u ? index(axis, side, onBit, freeBit) : index(axis, side, freeBit, onBit);
  };
  for (int axis = 0; axis < 3; ++axis) {
    for (int side = 0; side < 2; ++side) {
      quad(index(axis, side, 0, 0), index(axis, side, 1, 0), index(axis, side, 1, 1), index(axis, side, 0, 1));
    }
  }
  // Taking b as the next axis visits the pairs xy, yz and zx once each, with four sign pairs
  // apiece: twelve edges. The corners from face b come in the opposite order, so that the quad
  // goes round the strip instead of crossing itself.
  for (int a = 0; a < 3; ++a) {
    const int b = (a + 1) % 3;
    for (int sa = 0; sa < 2; ++sa) {
      for (int sb = 0; sb < 2; ++sb) {
        // The bevel along the edge where face (a, sa) meets face (b, sb).
        quad(corner(a, sa, b, sb, 0), corner(a, sa, b, sb, 1), corner(b, sb, a, sa, 1), corner(b, sb, a, sa, 0));
      }
    }
  }
  for (int sx = 0; sx < 2; ++sx) {
    for (int sy = 0; sy < 2; ++sy) {
      for (int sz = 0; sz < 2; ++sz) {
        // Each face lists its signs starting from the axis after its own, so they rotate from xyz
        // to yzx to zxy while naming the same corner of the box.
        triangle(index(0, sx, sy, sz), index(1, sy, sz, sx), index(2, sz, sx, sy));
      }
    }
  }
  // Drop the bottom face's corners, now unused, and close the gap they leave in the numbering.
  const std::uint32_t firstBottom = index(1, 0, 0, 0);
  // This has to follow the last triangle, because index() still counts the bottom corners. No
  // triangle uses 8 to 11, so every index above 8 is at least 12 and drops by 4.
  mesh->vertices.erase(mesh->vertices.begin() + firstBottom, mesh->vertices.begin() + firstBottom + 4);
  for (std::uint32_t& i : mesh->indices) {
    if (i > firstBottom) i -= 4;
  }
  // Side by side on a flat board, the tops alone cast what the whole blocks would.
  auto shadow = std::make_shared<eng::Mesh>();
  shadow->Append(*eng::MeshBuilder::Plane({size.x, size.z}), At({0, half.y, 0}));
  mesh->shadowMesh = Named(shadow, "BlockTop");
  mesh->name = "BevelBlock";
  mesh->Changed();
  return mesh;
}

std::shared_ptr<eng::Mesh> Helix(float radius, float tube, float turns, float height, int segmentsPerTurn, int sides) {
  auto mesh = std::make_shared<eng::Mesh>();
  // Scales with the length of the coil: 2.5 turns at 14 segments make 35. Very short coils still
  // get 4.
  const int segments = std::max(4, static_cast<int>(std::ceil(turns * static_cast<float>(segmentsPerTurn))));
  // Height gained per radian, which makes the tangent below the derivative of the centre line by
  // angle. turns must not be zero.
  const float rise = height / (kTwoPi * turns);
  eng::MeshBuilder::AddPatch(*mesh, segments, sides, [&](float u, float v) {
    float angle = u * turns * kTwoPi;
    eng::Vec3 around(std::cos(angle), 0, std::sin(angle));
    eng::Vec3 center = around * radius + eng::Vec3(0, u * height, 0);
    eng::Vec3 tangent = glm::normalize(eng::Vec3(-std::sin(angle) * radius, rise, std::cos(angle) * radius));
    eng::Vec3 inward = -around;
    eng::Vec3 binormal = glm::normalize(glm::cross(tangent, inward));
    float turn = v * kTwoPi;
    // Goes round the wire in the plane across its tangent, starting on the side that faces the
    // axis. Nothing caps the two ends.
    eng::Vec3 normal = inward * std::cos(turn) + binormal * std::sin(turn);
    return eng::Vertex{center + normal * tube, normal, {u, v}, eng::Color(1)};
  });
  mesh->name = "Helix";
  mesh->Changed();
  return mesh;
}

void AddOutlineBand(eng::Mesh& mesh, const eng::Vec2& halfSize, float cornerRadius, float inner, float outer, float y,
                    int rows, const std::function<eng::Color(float across)>& colorAt) {
  const std::vector<OutlinePoint> outline = RoundedOutline(halfSize, cornerRadius, 6);
  const int columns = static_cast<int>(outline.size());
  // There are as many columns as outline points, 28 here. At u = 1 the index 28 wraps to 0, which
  // closes the band, and rounding absorbs the float error in u times the count.
  eng::MeshBuilder::AddPatch(mesh, columns, rows, [&](float u, float v) {
    const OutlinePoint& point =
        outline[static_cast<std::size_t>(std::lround(u * static_cast<float>(columns))) % outline.size()];
    eng::Vec2 at = point.position + point.outward * (inner + (outer - inner) * v);
    return eng::Vertex{{at.x, y, at.y}, {0, 1, 0}, {u, v}, colorAt(v)};
  });
  mesh.Changed();
}

std::shared_ptr<eng::Mesh> Rock(const eng::Vec3& size, unsigned seed, const eng::Color& color) {
  auto mesh = eng::MeshBuilder::Sphere(0.5f, 9, 6);
  for (eng::Vertex& vertex : mesh->vertices) {
    eng::Vec3 p = vertex.position;
    // Moves the point along its radius by up to 22 percent either way. Copies of a vertex at the
    // same place get the same hash, so the surface does not split at the sphere's seam.
    p *= 1.0f + 0.22f * Hash(p, seed);
    p.y = std::max(p.y, -0.18f);  // a flat foot to stand on
    // The cut sphere spans -0.18 to 0.5, or 0.68, so dividing by that brings the height to about
    // size.y; the lumps can take it a little over or under.
    vertex.position = (p + eng::Vec3(0, 0.18f, 0)) * size / eng::Vec3(1, 0.68f, 1);
    float light = 0.82f + 0.18f * std::clamp(p.y * 2 + 0.5f, 0.0f, 1.0f);
    vertex.color = eng::Color(eng::Vec3(color) * light, 1);
  }
  // Runs after the vertices have moved, as it takes its normals from their final places. It also
  // calls Changed.
  Facet(*mesh);
  mesh->name = "Rock";
  return mesh;
}

void Facet(eng::Mesh& mesh) {
  std::vector<eng::Vertex> vertices;
  std::vector<std::uint32_t> indices;
  vertices.reserve(mesh.indices.size());
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    eng::Vertex a = mesh.vertices[mesh.indices[i]];
    eng::Vertex b = mesh.vertices[mesh.indices[i + 1]];
    eng::Vertex c = mesh.vertices[mesh.indices[i + 2]];
    eng::Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // A triangle with almost no area, for instance with two corners at one point, has no usable
    // normal and is left out.
    if (glm::length(face) < 1e-10f) continue;
    face = glm::normalize(face);
    for (eng::Vertex* corner : {&a, &b, &c}) {
      corner->normal = face;
      indices.push_back(static_cast<std::uint32_t>(vertices.size()));
      vertices.push_back(*corner);
    }
  }
  mesh.vertices = std::move(vertices);
  mesh.indices = std::move(indices);
  mesh.Changed();
}

void ShadeByHeight(eng::Mesh& mesh, float bottomShade, float topShade) {
  // The bounds are read next, so they must first catch up with any vertices the caller has edited.
  mesh.Changed();
  const eng::RenderBounds& box = mesh.bounds();
  // The floor keeps a flat mesh from dividing by zero; all its vertices then get bottomShade.
  const float height = std::max(box.max.y - box.min.y, 1e-5f);
  for (eng::Vertex& vertex : mesh.vertices) {
    float shade = bottomShade + (topShade - bottomShade) * (vertex.position.y - box.min.y) / height;
    // Multiplies the colour already there, so a second call darkens again. With shades 0.6 and 1,
    // a vertex halfway up is scaled by 0.8. Alpha is kept.
    vertex.color = eng::Color(eng::Vec3(vertex.color) * shade, vertex.color.a);
  }
  mesh.Changed();
}

}  // namespace content::shapes
