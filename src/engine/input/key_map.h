#pragma once

#include "engine/input/input.h"

namespace eng {

/// The key at an SDL scancode: the physical position, so letters read the same on any layout.
/// The phone's back key and Escape are both `Key::Back`.
Key KeyFromScancode(int scancode);

}  // namespace eng
