#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/resources/material.h"
#include "engine/scene/scene_object.h"

namespace content {

/// Height of the calm sea's surface; the waves swing about 0.13 above and below it.
inline constexpr float kSeaLevel = -1.4f;

/// The sea: a wide plane of slow crossing swells under `root` (at the world's origin), deep blue
/// near the camera's side shading to turquoise toward the far side, with light ripple marks
/// drifting over it. It reaches 130 units each way from the board, past any window's edge. Returns
/// the open sea; the part under the board, "SeaUnderBoard", is drawn after the rest of the picture.
eng::MeshRenderer& BuildSea(eng::SceneObject& root);

/// The sea's material: with waves and drifting ripple marks, or, for slow devices, a still
/// surface of the same colours.
std::shared_ptr<eng::Material> SeaMaterial(bool highQuality = true);

/// The blended material of foam and shallows: unlit, coloured by its vertices.
std::shared_ptr<eng::Material> FoamMaterial();

/// Appends, to `mesh`, the light shallows and the ring of foam around something standing in the
/// sea whose waterline follows a rounded rectangle (a circle when `cornerRadius` is half the
/// size), centred on `center` (x and z) and turned by `yaw` degrees.
void AddShoreline(eng::Mesh& mesh, const eng::Vec2& center, const eng::Vec2& halfSize, float cornerRadius,
                  float shallowsWidth = 2.2f, float yaw = 0);

}  // namespace content
