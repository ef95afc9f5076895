#pragma once

#include <memory>

#include "engine/render/resources/texture.h"

namespace content {

/// The interface's pictures, drawn by our own code: white shapes on a clear ground, tinted by
/// the image that shows them, except the rank shields, which carry their own colours.
enum class Icon { Bolt, SplitBall, Hourglass, Star, Crown, Coin, Lock, Check };

std::shared_ptr<eng::Texture> IconTexture(Icon icon);

/// A rank's shield: a rim, a face in the rank's colour and a white star. Ranks past the known
/// ones repeat the last.
std::shared_ptr<eng::Texture> ShieldTexture(int rank);

}  // namespace content
