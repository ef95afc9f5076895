#pragma once

#include <memory>
#include <string_view>

#include "engine/render/resources/texture.h"

namespace content {

/// Small flags for the player cards, invented for the game: stripes, waves, discs and wedges in
/// the palette's colours, none a real country's. 96 x 64 pixels with rounded, clear corners.
int FlagCount();

/// The flag's texture; any index is taken modulo the count, so a nickname's hash picks one.
std::shared_ptr<eng::Texture> FlagTexture(int index);

/// A short name for the flag, for logs and tests.
std::string_view FlagName(int index);

}  // namespace content
