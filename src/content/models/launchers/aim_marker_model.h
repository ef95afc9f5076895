#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace content {

/// The aim marker: a white ring lying on the ground around `root`, a faint fill and a dot in the
/// middle, drawn a hair above the blocks' tops. The ring's outer radius is the paint radius by
/// default, so that the player sees which blocks a landing paints. Returns the ring's renderer.
eng::MeshRenderer& BuildAimMarker(eng::SceneObject& root, float radius = 2.05f);

}  // namespace content
