#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace core {

/// The camera of the boot scene as the loader sees it: what it clears the screen to until the
/// splash covers it.
class BootCamera : public eng::Component {
 public:
  eng::Vec4 backgroundColor{0, 0, 0, 1};
};

}  // namespace core
