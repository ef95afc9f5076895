#pragma once

#include "engine/render/color.h"
#include "engine/scene/scene_object.h"

namespace content {

class SlingBand;

/// Height of the fork's tips above the slingshot's foot; the launcher arms its ball 2 above it.
inline constexpr float kSlingshotHeight = 2.05f;

/// A big toy slingshot standing on `root` (its foot at the root, shooting along +z): a wooden
/// plinth, a Y-shaped frame in `teamColor` with round knobs, and a dark band with a pouch
/// between the fork's tips. About 1.3 wide and 2.1 tall. Returns the band, to give it the ball point.
SlingBand& BuildSlingshot(eng::SceneObject& root, const eng::Color& teamColor);

}  // namespace content
