#pragma once

#include <filesystem>

#include "engine/scene/resources.h"

namespace showcase {

inline constexpr const char* kSplashTitle = "SplashTitle";

/// Save keys of the user settings that the showcase scene follows.
namespace settings {
inline constexpr const char* kSpin = "showcase.spin";
inline constexpr const char* kOrbit = "showcase.orbit";
inline constexpr const char* kFrameRate = "showcase.frame_rate";
}  // namespace settings

/// The framework settings (read from `assetsDir`), the window manager's canvas and review
/// window, the user settings, the reward days and the splash title.
void RegisterResources(eng::Resources& resources, const std::filesystem::path& assetsDir);

}  // namespace showcase
