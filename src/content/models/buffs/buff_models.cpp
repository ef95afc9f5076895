#include "content/models/buffs/buff_models.h"

#include <cmath>
#include <string>

#include "content/models/buffs/bob.h"
#include "content/models/buffs/glyphs.h"
#include "content/models/materials.h"
#include "content/models/palette.h"
#include "content/models/parts.h"
#include "content/models/shapes.h"
#include "content/models/shared.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/resources/mesh_builder.h"

namespace content {
namespace {

using eng::MeshBuilder;
using eng::Vec3;

// Buffs float this high above their block at the bottom of their swing.
constexpr float kHover = 0.12f;
// The fuse: a short curl rising from the bomb's cap.
constexpr float kFuseRadius = 0.1f;
constexpr float kFuseTurns = 0.35f;
constexpr float kFuseHeight = 0.26f;
const Vec3 kFuseFoot{-kFuseRadius, 1.1f, 0};

Vec3 FuseTip() {
  const float angle = kFuseTurns * 2 * eng::kPi;
  return kFuseFoot + Vec3(std::cos(angle) * kFuseRadius, kFuseHeight, std::sin(angle) * kFuseRadius);
}

eng::SceneObject& AddFloat(eng::SceneObject& root, float height, float spin) {
  auto& model = AddPivot(root, "Model", {0, kHover, 0});
  auto& bob = model.AddComponent<Bob>();
  bob.height = height;
  bob.spin = spin;
  return model;
}

std::shared_ptr<eng::Mesh> BombMesh() {
  return Shared<eng::Mesh>("content.mesh.bomb", [] {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->Append(*MeshBuilder::Sphere(0.52f, 22, 16, palette::kInk), At({0, 0.52f, 0}));
    mesh->Append(*MeshBuilder::Cylinder(0.17f, 0.16f, 14, palette::kSteel), At({0, 1.04f, 0}));
    mesh->Append(*MeshBuilder::Torus(0.17f, 0.035f, 14, 6, palette::kStoneDark), At({0, 1.11f, 0}));
    auto fuse = shapes::Helix(kFuseRadius, 0.032f, kFuseTurns, kFuseHeight, 20, 6);
    fuse->Tint(palette::kFuse);
    mesh->Append(*fuse, At(kFuseFoot));
    mesh->name = "Bomb";
    return mesh;
  });
}

/// Sparks spraying up from the fuse's tip, over a small bright ember.
void AddFuseSpark(eng::SceneObject& model, const Vec3& tip) {
  auto emberMesh =
      Shared<eng::Mesh>("content.mesh.ember", [] { return MeshBuilder::Sphere(0.06f, 8, 6, palette::kGold); });
  AddPart(model, "Ember", emberMesh, materials::UnlitOpaque(), tip).castShadows = false;
  auto& sparks = AddPivot(model, "Spark", tip).AddComponent<eng::ParticleSystem>();
  sparks.material = materials::Glow();
  sparks.shape = eng::ParticleShape::Cone;
  sparks.shapeAngle = 55;
  sparks.shapeRadius = 0.02f;
  sparks.rateOverTime = 36;
  sparks.startLifetime = {0.18f, 0.35f};
  sparks.startSpeed = {0.8f, 2.0f};
  sparks.startSize = {0.1f, 0.22f};
  sparks.startColor = palette::kGold;
  sparks.startColorAlt = palette::kFlame;
  sparks.gravityModifier = 0.25f;
  sparks.sizeOverLifetime = eng::Curve::Linear(0, 1, 1, 0.2f);
  sparks.space = eng::SimulationSpace::World;
  sparks.maxParticles = 40;
}

std::shared_ptr<eng::Mesh> MultiplierMesh(int balls) {
  const std::string label = "x" + std::to_string(balls);
  return Shared<eng::Mesh>("content.mesh.multiplier." + label, [&] {
    const Vec3 size(1.0f, 0.62f, 1.0f);
    eng::Mesh tile;
    tile.Append(*MeshBuilder::RoundedBox(size, 0.16f, 2, palette::kBuff));
    // Figures shrink to fit two digits; they read from the match camera, which looks along +z.
    const float height = label.size() > 2 ? 0.36f : 0.46f;
    AppendText(tile, label, height, At({0, size.y * 0.5f, 0}, eng::Euler(90, 0, 0)), palette::kWhite);
    // Tipped toward the camera, so that the view from above does not squash the figures; raised
    // so that its low edge stays clear of the block.
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->Append(tile, At({0, size.y * 0.5f + 0.16f, 0}, eng::Euler(-20, 0, 0)));
    mesh->name = "Multiplier" + label;
    return mesh;
  });
}

std::shared_ptr<eng::Mesh> SpringMesh() {
  return Shared<eng::Mesh>("content.mesh.spring", [] {
    auto mesh = std::make_shared<eng::Mesh>();
    // A dark plate, an open silver coil and an orange pad, so that it reads apart from the coins.
    mesh->Append(*MeshBuilder::RoundedBox({0.9f, 0.14f, 0.9f}, 0.06f, 2, palette::kInk), At({0, 0.07f, 0}));
    auto coil = shapes::Helix(0.27f, 0.045f, 2.75f, 0.62f, 18, 6);
    coil->Tint(palette::kSteel);
    mesh->Append(*coil, At({0, 0.16f, 0}));
    mesh->Append(*MeshBuilder::Cylinder(0.36f, 0.1f, 18, palette::kFlame), At({0, 0.84f, 0}));
    mesh->Append(*MeshBuilder::Cylinder(0.24f, 0.03f, 18, palette::kWhite), At({0, 0.9f, 0}));
    mesh->name = "Spring";
    return mesh;
  });
}

std::shared_ptr<eng::Mesh> CoinStackMesh() {
  return Shared<eng::Mesh>("content.mesh.coin_stack", [] {
    auto mesh = std::make_shared<eng::Mesh>();
    auto coin = MeshBuilder::Cylinder(0.4f, 0.12f, 22, palette::kGold);
    auto face = MeshBuilder::Cylinder(0.28f, 0.02f, 22, palette::kGoldDark);
    const Vec3 offsets[] = {{0, 0, 0}, {0.03f, 0, -0.02f}, {-0.02f, 0, 0.03f}, {0.02f, 0, 0.01f}};
    for (int i = 0; i < 4; ++i) {
      const Vec3 at = offsets[i] + Vec3(0, 0.06f + 0.125f * static_cast<float>(i), 0);
      const eng::Quat tilt = eng::Euler(i == 3 ? 6.0f : 0.0f, 30.0f * static_cast<float>(i), 0);
      mesh->Append(*coin, At(at, tilt));
      if (i == 3) mesh->Append(*face, At(at + Vec3(0, 0.06f, 0), tilt));
    }
    mesh->name = "CoinStack";
    return mesh;
  });
}

}  // namespace

eng::SceneObject& BuildBomb(eng::SceneObject& root) {
  auto& model = AddFloat(root, 0.16f, 30);
  AddPart(model, "Bomb", BombMesh(), materials::Glossy());
  AddFuseSpark(model, FuseTip());
  return model;
}

eng::SceneObject& BuildMultiplier(eng::SceneObject& root, int balls) {
  // It keeps facing the camera so that its figures stay upright.
  auto& model = AddFloat(root, 0.16f, 0);
  AddPart(model, "Tile", MultiplierMesh(balls), materials::Toy());
  return model;
}

eng::SceneObject& BuildSpring(eng::SceneObject& root) {
  auto& model = AddFloat(root, 0.12f, 0);
  model.GetComponent<Bob>()->squash = 0.22f;
  AddPart(model, "Spring", SpringMesh(), materials::Glossy());
  return model;
}

eng::SceneObject& BuildCoinStack(eng::SceneObject& root) {
  auto& model = AddFloat(root, 0.14f, 50);
  AddPart(model, "Coins", CoinStackMesh(), materials::Glossy());
  return model;
}

}  // namespace content
