#pragma once

#include <filesystem>

#include "engine/scene/resources.h"

namespace content {

/// Settings assets (read from `assetsDir`), window settings, templates and the packet loader.
void RegisterResources(eng::Resources& resources, const std::filesystem::path& assetsDir);

}  // namespace content
