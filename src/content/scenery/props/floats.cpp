/*
 * Models the buoy and the sailboat, one mesh for each colour, cached through Shared with ColorKey
 * as the end of the key. Their origins lie near the waterline, because the scenery hangs them on a
 * bobbing pivot just under sea level; parts with negative y are the submerged ones. A boat is a
 * hull of three patches, which all take their width from HalfBeam, and then a rig measured up from
 * the freeboard, so the two stay joined when those values change.
 */
#include <algorithm>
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

// Alpha is ignored and fractions are dropped, so nearly equal colours yield the same key and share
// a mesh.
std::string ColorKey(const eng::Color& color) {
  return std::to_string(static_cast<int>(color.r * 255)) + "." + std::to_string(static_cast<int>(color.g * 255)) + "." +
         std::to_string(static_cast<int>(color.b * 255));
}

// The hull: `kLength` long, widest a little behind the middle, a pointed bow toward +z.
constexpr float kLength = 3.2f;
constexpr float kBeam = 0.62f;  // half width
constexpr float kFreeboard = 0.45f;
// Depth of the keel below the origin; the sides thus rise 0.95, from y = -0.5 to 0.45.
constexpr float kDraft = 0.5f;

// Full beam from 0.08 to 0.45 of the length. Ahead of that it falls with a square: 0.465 at 0.725,
// and 0 at the bow. Behind, it narrows to 0.8 of the beam, 0.496, at the stern. The pieces join
// without a step, as 0.8 + 0.08 * 2.5 is 1.
float HalfBeam(float along) {
  // along: 0 at the stern, 1 at the bow
  const float bow = std::max(0.0f, (along - 0.45f) / 0.55f);
  return kBeam * (1 - bow * bow) * (along < 0.08f ? 0.8f + along * 2.5f : 1);
}

void AddHull(eng::Mesh& mesh, const eng::Color& stripe) {
  // Kept apart so that RecalculateNormals touches the curved shell alone; the flat transom and
  // deck keep the normals they are given, and with them their hard edges.
  eng::Mesh shell;
  MeshBuilder::AddPatch(shell, 16, 8, [&](float u, float v) {
    const float z = (u - 0.5f) * kLength;
    const float angle = (v - 0.5f) * eng::kPi;  // from one gunwale under the keel to the other
    const float half = HalfBeam(u);
    const Vec3 at(std::sin(angle) * half, kFreeboard - std::cos(angle) * (kFreeboard + kDraft), z);
    // Eight steps across put the rows 22.5 degrees apart. The sine at 67.5 is 0.924, so just the
    // two gunwale rows, at 90, pass 0.93; a limit under 0.924 would colour another row on each
    // side.
    const eng::Color color = std::abs(std::sin(angle)) > 0.93f ? stripe : palette::kWhite;
    return eng::Vertex{
        at, glm::normalize(Vec3(std::sin(angle), -std::cos(angle), 0) + Vec3(0, 0, 1e-3f)), {u, v}, color};
  });
  shell.RecalculateNormals();
  mesh.Append(shell);
  eng::Mesh transom;
  const float stern = -kLength * 0.5f;
  // Uses the shell's angles and its eight steps at the stern, so the edges coincide and leave no
  // cracks. At v = 0 the points fall together at the middle, which turns the patch into a fan.
  MeshBuilder::AddPatch(transom, 8, 1, [&](float u, float v) {
    const float angle = (u - 0.5f) * eng::kPi;
    const Vec3 rim(std::sin(angle) * HalfBeam(0), kFreeboard - std::cos(angle) * (kFreeboard + kDraft), stern);
    return eng::Vertex{glm::mix(Vec3(0, kFreeboard, stern), rim, v), {0, 0, -1}, {u, v}, palette::kWhite};
  });
  mesh.Append(transom);
  eng::Mesh deck;
  MeshBuilder::AddPatch(deck, 16, 1, [&](float u, float v) {
    // Slightly narrower and 0.04 lower than the gunwale, so the hull's edge stands above the
    // planks.
    const float half = HalfBeam(u) * 0.96f;
    return eng::Vertex{
        {(v * 2 - 1) * half, kFreeboard - 0.04f, (u - 0.5f) * kLength}, {0, 1, 0}, {u, v}, palette::kWood};
  });
  mesh.Append(deck);
}

void AddRig(eng::Mesh& mesh, const eng::Color& stripe) {
  const float mastZ = 0.25f;
  const float top = kFreeboard + 3.4f;
  mesh.Append(*MeshBuilder::Cylinder(0.05f, top - kFreeboard, 6, palette::kWoodDark),
              At({0, (top + kFreeboard) * 0.5f, mastZ}));
  mesh.Append(*MeshBuilder::Cylinder(0.04f, 1.5f, 6, palette::kWoodDark),
              At({0, kFreeboard + 0.55f, mastZ - 0.75f}, eng::Euler(90, 0, 0)));
  // Main sail behind the mast, a band of colour across it; a small jib in front.
  const Vec3 foot(0, kFreeboard + 0.6f, mastZ - 0.05f);
  const Vec3 head(0, top - 0.1f, mastZ - 0.05f);
  const Vec3 clew(0, kFreeboard + 0.6f, mastZ - 1.45f);
  const float band = 0.3f;
  // Foot and clew are equally high, so equal fractions along both edges keep the band level: y
  // from 1.86 to 2.29 on a sail reaching from 1.05 to 3.75.
  const Vec3 bandLow = glm::mix(foot, head, band);
  const Vec3 bandHigh = glm::mix(foot, head, band + 0.16f);
  const Vec3 bandLowBack = glm::mix(clew, head, band);
  const Vec3 bandHighBack = glm::mix(clew, head, band + 0.16f);
  // The sail is cut at the band instead of having it laid on top, so no two colours compete in one
  // plane: two triangles below, two for the band, one above.
  shapes::AddTwoSidedTriangle(mesh, foot, bandLow, clew, palette::kWhite);
  shapes::AddTwoSidedTriangle(mesh, clew, bandLow, bandLowBack, palette::kWhite);
  shapes::AddTwoSidedTriangle(mesh, bandLow, bandHigh, bandLowBack, stripe);
  shapes::AddTwoSidedTriangle(mesh, bandLowBack, bandHigh, bandHighBack, stripe);
  shapes::AddTwoSidedTriangle(mesh, bandHigh, head, bandHighBack, palette::kWhite);
  shapes::AddTwoSidedTriangle(mesh, {0, kFreeboard + 0.3f, mastZ + 0.1f}, {0, top - 0.6f, mastZ + 0.08f},
                              {0, kFreeboard + 0.3f, kLength * 0.5f - 0.15f}, palette::kWhite);
}

}  // namespace

std::shared_ptr<eng::Mesh> Buoy(const eng::Color& color) {
  return Shared<eng::Mesh>("content.mesh.buoy." + ColorKey(color), [&] {
    auto mesh = std::make_shared<eng::Mesh>();
    // The squash leaves the ball about 0.34 high on either side of the origin. The quaternion has
    // w first, so {1, 0, 0, 0} means no turn.
    mesh->Append(*MeshBuilder::Sphere(0.55f, 16, 10, color), At({0, 0, 0}, {1, 0, 0, 0}, {1, 0.62f, 1}));
    mesh->Append(*MeshBuilder::Torus(0.55f, 0.08f, 20, 6, palette::kWhite), At({0, 0.06f, 0}));
    mesh->Append(*MeshBuilder::Frustum(0.34f, 0.26f, 0.42f, 14, palette::kWhite), At({0, 0.52f, 0}));
    // Takes over at 0.73 with the lower cone's top radius of 0.26 and ends at 1.15, where the bars
    // begin.
    mesh->Append(*MeshBuilder::Frustum(0.26f, 0.18f, 0.42f, 14, color), At({0, 0.94f, 0}));
    auto bar = MeshBuilder::Cylinder(0.025f, 0.55f, 4, palette::kInk);
    for (int i = 0; i < 3; ++i) {
      const eng::Quat around = eng::Euler(0, 120.0f * static_cast<float>(i), 0);
      mesh->Append(*bar, At(around * Vec3(0.14f, 1.42f, 0)));
    }
    mesh->Append(*MeshBuilder::Cylinder(0.2f, 0.05f, 10, palette::kInk), At({0, 1.7f, 0}));
    mesh->Append(*MeshBuilder::Sphere(0.12f, 10, 6, palette::kGold), At({0, 1.55f, 0}));
    mesh->name = "Buoy";
    return mesh;
  });
}

std::shared_ptr<eng::Mesh> Sailboat(const eng::Color& color) {
  return Shared<eng::Mesh>("content.mesh.sailboat." + ColorKey(color), [&] {
    auto mesh = std::make_shared<eng::Mesh>();
    AddHull(*mesh, color);
    AddRig(*mesh, color);
    mesh->name = "Sailboat";
    return mesh;
  });
}

}  // namespace content::props
