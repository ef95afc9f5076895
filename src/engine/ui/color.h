#pragma once

#include "engine/render/color.h"

namespace eng::ui {

// The interface's colours are the engine's: `ui::Color` and `ui::Rgb` are `eng::Color` and `eng::Rgb`.
using eng::Color;
using eng::Rgb;

}  // namespace eng::ui
