/*
 * Builds the lighthouse, its lamp, the beach hut and the umbrella, appending simple solids to one
 * mesh per prop. Shared keeps each result under a key and hands it out again for the same key, so
 * whatever alters a shape must be part of its key. Solids are placed by their middle: a part's
 * foot lies half its height below the y given. The lamp is a mesh of its own because the scenery
 * draws it with an unlit material.
 */
#include <cmath>
#include <string>

#include "content/models/palette.h"
#include "content/models/parts.h"
#include "content/models/shapes.h"
#include "content/models/shared.h"
#include "content/scenery/props/props.h"
#include "engine/render/resources/mesh_builder.h"

namespace content::props {
namespace {

using eng::MeshBuilder;
using eng::Vec3;

/// A stack of tapering bands from `foot`, alternating two colours; returns the top's height.
float AddStripedTower(eng::Mesh& mesh, float foot, float bottomRadius, float topRadius, int bands, float bandHeight) {
  // Both radii come from the same line, so a band's top matches the next one's foot: from 0.78 to
  // 0.5 in four bands, the first runs 0.78 to 0.71 and the second 0.71 to 0.64.
  for (int i = 0; i < bands; ++i) {
    const float from = bottomRadius + (topRadius - bottomRadius) * static_cast<float>(i) / static_cast<float>(bands);
    const float to = bottomRadius + (topRadius - bottomRadius) * static_cast<float>(i + 1) / static_cast<float>(bands);
    const eng::Color color = i % 2 ? palette::kWhite : palette::kRival;
    mesh.Append(*MeshBuilder::Frustum(from, to, bandHeight, 20, color),
                At({0, foot + bandHeight * (static_cast<float>(i) + 0.5f), 0}));
  }
  return foot + bandHeight * static_cast<float>(bands);
}

}  // namespace

std::shared_ptr<eng::Mesh> Lighthouse() {
  return Shared<eng::Mesh>("content.mesh.lighthouse", [] {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->Append(*MeshBuilder::Frustum(1.0f, 0.85f, 0.5f, 20, palette::kSteel), At({0, 0.25f, 0}));
    mesh->Append(*MeshBuilder::RoundedBox({0.42f, 0.6f, 0.2f}, 0.08f, 2, palette::kInk), At({0, 0.8f, -0.7f}));
    // The base fills 0 to 0.5, so the tower starts there; four bands of 0.95 bring `top` to 4.3.
    const float top = AddStripedTower(*mesh, 0.5f, 0.78f, 0.5f, 4, 0.95f);
    mesh->Append(*MeshBuilder::Cylinder(0.74f, 0.14f, 20, palette::kInk), At({0, top + 0.07f, 0}));
    mesh->Append(*MeshBuilder::Torus(0.7f, 0.035f, 24, 6, palette::kWhite), At({0, top + 0.42f, 0}));
    for (int i = 0; i < 8; ++i) {
      // Turning about y leaves the height alone, so the posts stand in a circle and reach from the
      // gallery floor up to the rail.
      const eng::Quat around = eng::Euler(0, 45.0f * static_cast<float>(i), 0);
      mesh->Append(*MeshBuilder::Cylinder(0.03f, 0.3f, 5, palette::kWhite), At(around * Vec3(0.7f, top + 0.28f, 0)));
    }
    // From here up, heights hang on kLampHeight and not on `top`. The lamp ends 0.3 above its
    // middle, just where this plate begins; a taller or shorter tower needs kLampHeight moved with
    // it.
    mesh->Append(*MeshBuilder::Cylinder(0.5f, 0.1f, 20, palette::kInk), At({0, kLampHeight + 0.35f, 0}));
    mesh->Append(*MeshBuilder::Cone(0.6f, 0.6f, 20, palette::kRival), At({0, kLampHeight + 0.7f, 0}));
    mesh->Append(*MeshBuilder::Sphere(0.1f, 8, 6, palette::kInk), At({0, kLampHeight + 1.05f, 0}));
    mesh->name = "Lighthouse";
    return mesh;
  });
}

std::shared_ptr<eng::Mesh> LighthouseLamp() {
  return Shared<eng::Mesh>("content.mesh.lighthouse_lamp",
                           [] { return MeshBuilder::Cylinder(0.4f, 0.6f, 16, palette::kLamp); });
}

std::shared_ptr<eng::Mesh> BeachHut() {
  return Shared<eng::Mesh>("content.mesh.beach_hut", [] {
    auto mesh = std::make_shared<eng::Mesh>();
    // The stilts span -0.55 to 0.75: into the floor slab, which starts at 0.72, and far enough
    // below the origin to stand in water or sink into sand.
    auto stilt = MeshBuilder::Cylinder(0.09f, 1.3f, 6, palette::kWoodDark);
    for (float x : {-0.85f, 0.85f}) {
      for (float z : {-0.75f, 0.75f}) mesh->Append(*stilt, At({x, 0.1f, z}));
    }
    mesh->Append(*MeshBuilder::RoundedBox({2.1f, 0.16f, 1.9f}, 0.04f, 1, palette::kWood), At({0, 0.8f, 0}));
    mesh->Append(*MeshBuilder::RoundedBox({1.5f, 1.15f, 1.3f}, 0.06f, 2, palette::kPlank), At({0, 1.45f, 0.1f}));
    // The front wall is at z = -0.55. Door and window reach to -0.6, since faces lying in the
    // wall's own plane would flicker.
    mesh->Append(*MeshBuilder::RoundedBox({0.44f, 0.78f, 0.08f}, 0.04f, 1, palette::kSeaDeep),
                 At({-0.3f, 1.27f, -0.56f}));
    mesh->Append(*MeshBuilder::RoundedBox({0.36f, 0.32f, 0.08f}, 0.04f, 1, palette::kSeaShallow),
                 At({0.38f, 1.55f, -0.56f}));
    // A four-sided straw roof with a deep overhang.
    mesh->Append(*MeshBuilder::Cone(1.45f, 1.05f, 4, palette::kStraw), At({0, 2.55f, 0.1f}, eng::Euler(0, 45, 0)));
    mesh->Append(*MeshBuilder::Sphere(0.09f, 6, 4, palette::kWoodDark), At({0, 3.1f, 0.1f}));
    mesh->name = "BeachHut";
    return mesh;
  });
}

std::shared_ptr<eng::Mesh> BeachUmbrella(const eng::Color& color) {
  // Channels are cut to whole numbers (0.5 gives 127) and alpha is left out, so colours that
  // differ by less than that share one umbrella.
  const std::string key = "content.mesh.umbrella." + std::to_string(static_cast<int>(color.r * 255)) + "." +
                          std::to_string(static_cast<int>(color.g * 255)) + "." +
                          std::to_string(static_cast<int>(color.b * 255));
  return Shared<eng::Mesh>(key, [&] {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->Append(*MeshBuilder::Cylinder(0.05f, 2.2f, 6, palette::kWhite), At({0, 1.1f, 0}, eng::Euler(0, 0, 8)));
    // Eight panels, each a shallow triangle from the tip down to the rim.
    const Vec3 tip(0.3f, 2.35f, 0);
    // An even count lets the colours alternate all the way round: panel 7 is white and closes the
    // full turn against panel 0, which has `color`.
    for (int i = 0; i < 8; ++i) {
      const float a0 = static_cast<float>(i) * eng::kPi / 4;
      const float a1 = static_cast<float>(i + 1) * eng::kPi / 4;
      const Vec3 r0 = tip + Vec3(std::cos(a0) * 1.3f, -0.55f, std::sin(a0) * 1.3f);
      const Vec3 r1 = tip + Vec3(std::cos(a1) * 1.3f, -0.55f, std::sin(a1) * 1.3f);
      shapes::AddTwoSidedTriangle(*mesh, tip, r1, r0, i % 2 ? palette::kWhite : color);
    }
    mesh->Append(*MeshBuilder::Sphere(0.07f, 6, 4, palette::kWhite), At(tip));
    mesh->name = "BeachUmbrella";
    return mesh;
  });
}

}  // namespace content::props
