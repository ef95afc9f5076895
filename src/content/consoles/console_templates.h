#pragma once

#include <memory>

#include "engine/scene/template.h"

namespace content {

/// The consoles the start-up loader makes by the settings' flags, named there as these
/// resources.
inline constexpr const char* kFpsConsole = "FpsConsole";
inline constexpr const char* kDebugConsole = "DebugConsole";

/// The frame-rate readout, drawn near the top left.
std::shared_ptr<eng::Template> FpsConsoleTemplate();
/// A small panel near the top left with the latest log lines, over every window, that lets
/// touches through.
std::shared_ptr<eng::Template> DebugConsoleTemplate();

}  // namespace content
