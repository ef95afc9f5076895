#pragma once

#include "content/models/palette.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace content {

/// What the ball builder made, for the ball's template to wire up.
struct BallModel {
  /// The glossy sphere on the child "Model", centred on the root; spin this one.
  eng::MeshRenderer* body = nullptr;
  /// On the root, off until the ball flies.
  eng::TrailRenderer* trail = nullptr;
  /// The blob on the child "Shadow", kept on the ground by its `GroundShadow`.
  eng::MeshRenderer* shadow = nullptr;
  /// Golden sparkles streaming off a boosted ball, on the child "Boost": hidden until shown.
  eng::SceneObject* boost = nullptr;
};

inline constexpr float kBallRadius = 0.3f;

/// A ball of radius 0.3 in the side's colour, centred on `root`, with a fading trail in a light
/// tone of that colour and a soft blob shadow on the ground under it.
BallModel BuildBall(eng::SceneObject& root, Side side);

}  // namespace content
