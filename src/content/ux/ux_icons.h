#pragma once

#include <memory>

#include "engine/render/resources/texture.h"

namespace content {

/// The settings and exit windows' white icons, to be tinted by the image that shows them.
enum class UxIcon { Gear, Speaker, Vibration, Cross };

std::shared_ptr<eng::Texture> UxIconTexture(UxIcon icon);

}  // namespace content
