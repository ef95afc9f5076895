#include "content/scenery/board_frame.h"

#include <cmath>
#include <string>

#include "content/models/materials.h"
#include "content/models/palette.h"
#include "content/models/parts.h"
#include "content/models/shared.h"
#include "content/scenery/sea.h"
#include "engine/render/resources/mesh_builder.h"

namespace content {
namespace {

using eng::MeshBuilder;
using eng::Vec3;

// Everything of sand reaches this far down, below the lowest trough.
constexpr float kFoot = kSeaLevel - 1.2f;
constexpr float kPedestalWidth = 4.4f;
// Pedestals reach this far past their launcher, away from the board.
constexpr float kPedestalReach = 2.2f;

std::string Key(const char* what, const BoardLayout& layout) {
  return std::string("content.mesh.") + what + "." + std::to_string(layout.columns) + "x" +
         std::to_string(layout.rows) + "@" + std::to_string(layout.step);
}

/// A sand box whose top and foot are at the given heights, centred on (x, z); a plain box of its
/// size goes into `shadow`, when given, to cast its shadow.
void AddSand(eng::Mesh& mesh, eng::Mesh* shadow, float x, float z, float width, float depth, float top, float radius,
             const eng::Color& color) {
  const float height = top - kFoot;
  const eng::Mat4 at = At({x, kFoot + height * 0.5f, z});
  mesh.Append(*MeshBuilder::RoundedBox({width, height, depth}, radius, 2, color), at);
  if (shadow) shadow->Append(*MeshBuilder::Box({width, height, depth}), at);
}

std::shared_ptr<eng::Mesh> FrameMesh(const BoardLayout& layout) {
  return Shared<eng::Mesh>(Key("board_frame", layout), [&] {
    auto mesh = std::make_shared<eng::Mesh>();
    auto shadow = std::make_shared<eng::Mesh>();
    const float w = layout.width();
    const float d = layout.depth();
    const float top = layout.center.y - kRimDrop;
    const float bed = layout.center.y - 0.95f;
    // A bed of dark soil, seen only through the gaps between blocks, so that they read as grooves;
    // it lies under them, so it casts no shadow.
    mesh->Append(*MeshBuilder::Box({w + 0.1f, bed - kFoot, d + 0.1f}, palette::kSoil),
                 At({0, (bed + kFoot) * 0.5f, 0}));
    for (float side : {-1.0f, 1.0f}) {
      AddSand(*mesh, shadow.get(), side * (w + kRimWidth) * 0.5f, 0, kRimWidth, d + 2 * kRimWidth, top, 0.3f,
              palette::kSand);
      AddSand(*mesh, shadow.get(), 0, side * (d + kRimWidth) * 0.5f, w + 0.02f, kRimWidth, top, 0.3f, palette::kSand);
    }
    mesh->shadowMesh = Named(shadow, "BoardFrameShadow");
    mesh->name = "BoardFrame";
    return mesh;
  });
}

std::shared_ptr<eng::Mesh> FrameShoreMesh(const BoardLayout& layout) {
  return Shared<eng::Mesh>(Key("board_shore", layout), [&] {
    auto mesh = std::make_shared<eng::Mesh>();
    const eng::Vec2 half(layout.width() * 0.5f + kRimWidth, layout.depth() * 0.5f + kRimWidth);
    AddShoreline(*mesh, {0, 0}, half, 0.4f, 2.6f);
    mesh->name = "BoardShore";
    return mesh;
  });
}

/// A pedestal from the board's rim at `edge` out to past the launcher: its sand into `solid`,
/// its shallows and foam into `shore`, whichever is given.
void AddPedestal(eng::Mesh* solid, eng::Mesh* shadow, eng::Mesh* shore, const eng::Vec3& launcher, float edge) {
  const float direction = launcher.z < edge ? -1.0f : 1.0f;
  const float inner = edge - direction * kRimWidth * 0.5f;
  const float outer = launcher.z + direction * kPedestalReach;
  if (solid) {
    AddSand(*solid, shadow, launcher.x, (inner + outer) * 0.5f, kPedestalWidth, std::abs(outer - inner), launcher.y,
            0.35f, palette::kSand);
    // A low step where it meets the rim, so that it reads as built onto the board.
    AddSand(*solid, shadow, launcher.x, inner + direction * 0.6f, kPedestalWidth + 0.8f, 1.2f, launcher.y - 0.75f, 0.3f,
            palette::kSand);
  }
  if (shore) {
    const float rimOuter = edge + direction * kRimWidth;
    AddShoreline(*shore, {launcher.x, (outer + rimOuter) * 0.5f},
                 {kPedestalWidth * 0.5f, std::abs(outer - rimOuter) * 0.5f}, 0.5f, 3.2f);
  }
}

std::shared_ptr<eng::Mesh> PlatformMesh(const std::string& key, const char* name, bool shore, const BoardLayout& layout,
                                        const eng::Vec3& player, const eng::Vec3& rival) {
  return Shared<eng::Mesh>(key, [&] {
    auto mesh = std::make_shared<eng::Mesh>();
    auto shadow = shore ? nullptr : std::make_shared<eng::Mesh>();
    eng::Mesh* solid = shore ? nullptr : mesh.get();
    AddPedestal(solid, shadow.get(), shore ? mesh.get() : nullptr, player, layout.nearEdge());
    AddPedestal(solid, shadow.get(), shore ? mesh.get() : nullptr, rival, layout.farEdge());
    if (shadow) mesh->shadowMesh = Named(shadow, std::string(name) + "Shadow");
    mesh->name = name;
    return mesh;
  });
}

}  // namespace

void BuildBoardFrame(eng::SceneObject& root, const BoardLayout& layout) {
  auto center = Vec3(layout.center.x, 0, layout.center.z);
  AddPart(root, "BoardFrame", FrameMesh(layout), materials::Toy(), center);
  auto& shore = AddPart(root, "BoardShore", FrameShoreMesh(layout), FoamMaterial(), center);
  shore.castShadows = false;
  shore.receiveShadows = false;
}

void BuildSidePlatforms(eng::SceneObject& root, const BoardLayout& layout, const eng::Vec3& playerLauncher,
                        const eng::Vec3& rivalLauncher) {
  const std::string key =
      Key("platforms", layout) + "." + std::to_string(playerLauncher.z) + "." + std::to_string(rivalLauncher.z);
  AddPart(root, "SidePlatforms", PlatformMesh(key, "SidePlatforms", false, layout, playerLauncher, rivalLauncher),
          materials::Toy());
  auto& shore = AddPart(root, "SidePlatformShores",
                        PlatformMesh(key + ".shore", "SidePlatformShores", true, layout, playerLauncher, rivalLauncher),
                        FoamMaterial());
  shore.castShadows = false;
  shore.receiveShadows = false;
}

}  // namespace content
