#pragma once

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"

namespace content {

/// The match camera on `root`: at (0, 46, -48.5), pitched 47.5 degrees down, a vertical field of
/// view of 40, tagged the main camera, clearing to the deep sea's colour.
eng::Camera& BuildMatchCamera(eng::SceneObject& root);

/// A warm afternoon sun on `root`, high over the left shoulder of the player's side, with soft
/// shadows that fall to the right and a little toward the camera.
eng::DirectionalLight& BuildSun(eng::SceneObject& root);

/// Sky-tinted light from above, warm sand-bounced light from below, and a faint haze far out.
void ApplyMatchEnvironment(eng::Environment& environment);

}  // namespace content
