#pragma once

#include "engine/scene/scenes.h"

namespace content {

/// The boot scene (boot camera and start-up loader), the splash, the loader scene between
/// game scenes, and the game scene.
void RegisterScenes(eng::Scenes& scenes);

}  // namespace content
