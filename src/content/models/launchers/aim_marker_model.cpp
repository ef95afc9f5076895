/*
 * Builds the landing marker as one translucent mesh made of concentric bands, then adds it to the
 * root as a part that takes no share in shadows.
 */
#include "content/models/launchers/aim_marker_model.h"

#include <string>

#include "content/models/materials.h"
#include "content/models/palette.h"
#include "content/models/parts.h"
#include "content/models/shapes.h"
#include "content/models/shared.h"

namespace content {
namespace {

constexpr float kLift = 0.06f;

/// Ring, fill and dot as one flat mesh, their softness in the vertex alphas.
std::shared_ptr<eng::Mesh> MarkerMesh(float radius) {
  // The radius is part of the key, written with six decimals, so 2.05 gives "2.050000" and markers
  // of different sizes don't get each other's mesh.
  return Shared<eng::Mesh>("content.mesh.aim_marker." + std::to_string(radius), [radius] {
    auto mesh = std::make_shared<eng::Mesh>();
    // Half extents equal to the corner radius make the rounded outline a full circle.
    const eng::Vec2 half(radius);
    const float ring = 0.16f;
    auto white = [](float alpha) { return eng::WithAlpha(palette::kWhite, alpha); };
    // Fill, ring with feathered edges, dot.
    shapes::AddOutlineBand(*mesh, half, radius, -radius, -ring, 0, 1, [&](float v) { return white(0.1f + 0.1f * v); });
    // Each band starts at the alpha where the one inside it ends: the fill rises to 0.2, this
    // feather goes from 0.2 to 0.95, and the ring holds 0.95 before the outer feather drops to 0.
    // Change one end and its neighbour must follow, or a hard step shows.
    shapes::AddOutlineBand(*mesh, half, radius, -ring, -ring * 0.7f, 0, 1,
                           [&](float v) { return white(0.2f + 0.75f * v); });
    shapes::AddOutlineBand(*mesh, half, radius, -ring * 0.7f, 0, 0, 1, [&](float) { return white(0.95f); });
    shapes::AddOutlineBand(*mesh, half, radius, 0, 0.05f, 0, 1, [&](float v) { return white(0.95f * (1 - v)); });
    shapes::AddOutlineBand(*mesh, {0.2f, 0.2f}, 0.2f, -0.2f, 0, 0.005f, 1, [&](float) { return white(0.95f); });
    shapes::AddOutlineBand(*mesh, {0.2f, 0.2f}, 0.2f, 0, 0.05f, 0.005f, 1,
                           [&](float v) { return white(0.95f * (1 - v)); });
    mesh->name = "AimMarker";
    return mesh;
  });
}

}  // namespace

eng::MeshRenderer& BuildAimMarker(eng::SceneObject& root, float radius) {
  auto& marker = AddPart(root, "Ring", MarkerMesh(radius), materials::UnlitBlend(), {0, kLift, 0});
  marker.castShadows = false;
  marker.receiveShadows = false;
  return marker;
}

}  // namespace content
