#pragma once

#include "engine/scene/scene.h"

namespace showcase {

/// The showcase scene: a small stage with a turning toy, the daily-reward service, and over
/// them a swipeable strip of pages with a tab bar.
void BuildShowcaseScene(eng::Scene& scene);

}  // namespace showcase
