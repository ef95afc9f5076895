#pragma once

#include "engine/engine.h"

namespace content {

/// The names of the application's scenes, in build order: the boot scene comes first.
inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kGameScene = "Game";

/// Puts the application's scenes in the engine's build list and its settings, templates and
/// packet loader among the resources. Settings files are read from the engine's assets folder
/// when first asked for, and checked then.
void Install(eng::Engine& engine);

}  // namespace content
