#pragma once

#include "core/ui/kit/palette.h"

namespace content {

/// The game's colours are the house colours.
namespace palette = core::palette;

}  // namespace content
