#pragma once

#include <functional>

#include "engine/engine.h"

namespace showcase {

/// The showcase's scenes in build order: the boot scene comes first.
inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kShowcaseScene = "Showcase";

/// Puts the showcase's scenes in the engine's build list and its settings, windows and reward
/// days among the resources.
void Install(eng::Engine& engine);

/// The framework's hand-over once it has started: opens the showcase scene, makes it the
/// active scene and then calls back.
void OpenShowcaseScene(const std::function<void()>& started);

}  // namespace showcase
