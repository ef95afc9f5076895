#include <cmath>
#include <string>

#include <glm/gtx/quaternion.hpp>

#include "content/models/palette.h"
#include "content/models/parts.h"
#include "content/models/shapes.h"
#include "content/models/shared.h"
#include "content/scenery/props/props.h"
#include "engine/render/resources/mesh_builder.h"

namespace content::props {
namespace {

using eng::Vec3;

struct PalmShape {
  float height;
  float lean;
  float crownTurn;
};

constexpr PalmShape kShapes[] = {{3.6f, 0.9f, 0}, {4.4f, 0.6f, 20}, {3.3f, 1.3f, 40}};
constexpr int kTrunkSegments = 5;
constexpr int kTrunkSides = 6;
constexpr int kFronds = 7;

/// The trunk's middle line: straight up at the foot, bending over toward +x.
Vec3 Spine(const PalmShape& shape, float t) { return {shape.lean * t * t, shape.height * t, 0}; }

void AddTrunk(eng::Mesh& mesh, const PalmShape& shape, int segments) {
  for (int i = 0; i < segments; ++i) {
    const float t0 = static_cast<float>(i) / static_cast<float>(segments);
    const float t1 = static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vec3 from = Spine(shape, t0);
    const Vec3 to = Spine(shape, t1);
    const float bottom = 0.24f - 0.1f * t0;
    // Each ring flares at its foot, so the trunk reads as stacked husks.
    auto ring = eng::MeshBuilder::Frustum(bottom, bottom * 0.78f, glm::length(to - from) * 1.04f, kTrunkSides,
                                          i % 2 ? palette::kWood : palette::kWoodDark);
    // Only the side shows: each cap lies inside the next ring, under the sand or under the crown.
    ring->indices.resize(static_cast<std::size_t>(kTrunkSides) * 6);
    ring->Changed();
    const eng::Quat along = glm::rotation(Vec3(0, 1, 0), glm::normalize(to - from));
    mesh.Append(*ring, At((from + to) * 0.5f, along));
  }
}

void AddFronds(eng::Mesh& mesh, const PalmShape& shape, bool twoSided) {
  const Vec3 top = Spine(shape, 1);
  auto frond = shapes::Frond(2.1f, 0.78f, 1.0f, palette::kLeafDark, palette::kLeaf, twoSided);
  for (int i = 0; i < kFronds; ++i) {
    const float yaw = shape.crownTurn + 360.0f * static_cast<float>(i) / kFronds + (i % 2 ? 9.0f : -6.0f);
    const float droop = i % 3 == 0 ? -4.0f : 8.0f;
    mesh.Append(*frond, At(top, eng::Euler(0, yaw, droop), Vec3(i % 2 ? 0.92f : 1.05f)));
  }
}

void AddNuts(eng::Mesh& mesh, const PalmShape& shape) {
  const Vec3 top = Spine(shape, 1);
  auto nut = eng::MeshBuilder::Sphere(0.13f, 6, 4, palette::kWoodDark);
  for (int i = 0; i < 3; ++i) {
    const float angle = static_cast<float>(i) * 2.1f;
    mesh.Append(*nut, At(top + Vec3(std::cos(angle) * 0.16f, -0.12f, std::sin(angle) * 0.16f)));
  }
}

/// The shadow needs only the outline: a trunk of few rings and one side of each frond.
std::shared_ptr<eng::Mesh> PalmShadow(const PalmShape& shape) {
  auto mesh = std::make_shared<eng::Mesh>();
  AddTrunk(*mesh, shape, 2);
  AddFronds(*mesh, shape, false);
  return Named(mesh, "PalmTreeShadow");
}

}  // namespace

std::shared_ptr<eng::Mesh> PalmTree(int variant) {
  const int index = ((variant % 3) + 3) % 3;
  return Shared<eng::Mesh>("content.mesh.palm." + std::to_string(index), [&] {
    auto mesh = std::make_shared<eng::Mesh>();
    AddTrunk(*mesh, kShapes[index], kTrunkSegments);
    AddFronds(*mesh, kShapes[index], true);
    AddNuts(*mesh, kShapes[index]);
    mesh->shadowMesh = PalmShadow(kShapes[index]);
    mesh->name = "PalmTree";
    return mesh;
  });
}

}  // namespace content::props
