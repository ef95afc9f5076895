/*
 * Checks the geometry that MeshBuilder generates and that Append merges. A shared helper walks the
 * index list three at a time and counts triangles whose winding disagrees with their normals, and
 * both tests pass their meshes through it. The first test also compares each shape's bounds with a
 * size worked out by hand. The second merges one box twice, once mirrored, and checks that
 * winding, tint and bounds come out right.
 */
#include <gtest/gtest.h>

#include "engine/render/resources/mesh_builder.h"

namespace {

using eng::MeshBuilder;

/// Every triangle faces the way its vertex normals point, and (for shapes round the origin)
/// outward; normals are unit length.
void ExpectFacingOut(const eng::Mesh& mesh, bool roundTheOrigin, const char* name) {
  ASSERT_FALSE(mesh.indices.empty()) << name;
  // Mismatches are counted and checked once, so a badly wound shape gives one failure with its
  // name instead of one per triangle.
  int wrong = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto& a = mesh.vertices[mesh.indices[i]];
    const auto& b = mesh.vertices[mesh.indices[i + 1]];
    const auto& c = mesh.vertices[mesh.indices[i + 2]];
    eng::Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // A triangle with almost no area has no dependable direction, so its cross product can't be
    // judged either way.
    if (glm::length(face) < 1e-9f) continue;
    wrong += glm::dot(face, a.normal + b.normal + c.normal) <= 0;
    // The centroid stands in for the outward direction. That fails on a torus, whose inner wall
    // faces the origin, so its case passes false.
    if (roundTheOrigin) wrong += glm::dot(face, (a.position + b.position + c.position) / 3.0f) <= 0;
  }
  EXPECT_EQ(wrong, 0) << name;
  for (const auto& v : mesh.vertices) ASSERT_NEAR(glm::length(v.normal), 1, 1e-3f) << name;
}

TEST(MeshBuilder, ShapesFaceOutwardWithTheirSize) {
  struct Case {
    const char* name;
    std::shared_ptr<eng::Mesh> mesh;
    // Full extent on each axis. The torus with radii 1 and 0.25 spans 2 * (1 + 0.25) = 2.5 across
    // and 2 * 0.25 = 0.5 in height.
    eng::Vec3 size;
    bool round;
  };
  const Case cases[] = {
      {"box", MeshBuilder::Box({1, 2, 3}), {1, 2, 3}, true},
      {"rounded box", MeshBuilder::RoundedBox({1, 1, 2}, 0.2f, 3), {1, 1, 2}, true},
      {"sphere", MeshBuilder::Sphere(0.5f), {1, 1, 1}, true},
      {"cylinder", MeshBuilder::Cylinder(0.5f, 2), {1, 2, 1}, true},
      {"cone", MeshBuilder::Cone(0.5f, 1), {1, 1, 1}, true},
      {"capsule", MeshBuilder::Capsule(0.5f, 2), {1, 2, 1}, true},
      {"torus", MeshBuilder::Torus(1, 0.25f), {2.5f, 0.5f, 2.5f}, false},
      {"plane", MeshBuilder::Plane({4, 2}, 4, 2), {4, 0, 2}, false},
      {"ring", MeshBuilder::Ring(0.5f, 1), {2, 0, 2}, false},
      {"quad", MeshBuilder::Quad({1, 1}), {1, 1, 0}, false},
  };
  for (const Case& c : cases) {
    ExpectFacingOut(*c.mesh, c.round, c.name);
    eng::Vec3 extent = c.mesh->bounds().max - c.mesh->bounds().min;
    EXPECT_NEAR(glm::distance(extent, c.size), 0, 0.02f) << c.name;
  }
  EXPECT_GT(MeshBuilder::Plane({1, 1})->vertices[0].normal.y, 0.99f) << "planes face up";
}

TEST(MeshBuilder, AppendMovesTintsAndKeepsMirroredPartsFacingOut) {
  eng::Mesh toy;
  auto part = MeshBuilder::Box({1, 1, 1}, {1, 0, 0, 1});
  toy.Append(*part, eng::Compose({2, 0, 0}, eng::Quat(1, 0, 0, 0), eng::Vec3(1)), {1, 1, 1, 0.5f});
  // A scale of -1 on x reverses the order of the corners as seen from outside, so the merge has to
  // turn the triangles back. This copy spans x from -2.5 to -1.5.
  toy.Append(*part, eng::Compose({-2, 0, 0}, eng::Quat(1, 0, 0, 0), eng::Vec3(-1, 1, 1)));
  EXPECT_EQ(toy.vertices.size(), part->vertices.size() * 2);
  EXPECT_NEAR(toy.bounds().min.x, -2.5f, 1e-4f);
  EXPECT_NEAR(toy.bounds().max.x, 2.5f, 1e-4f);
  // The tint multiplies the part's own colour: red with alpha 1 times white with alpha 0.5.
  EXPECT_EQ(toy.vertices.front().color, eng::Color(1, 0, 0, 0.5f));
  ExpectFacingOut(toy, false, "merged");
}

}  // namespace
