#pragma once

#include <memory>

#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace content {

/// The splash: a turquoise sea, the "QUIB ARENA" title (a window template the splash shows on
/// start) and the progress line of the start-up.
void BuildSplashScene(eng::Scene& scene);
std::shared_ptr<eng::Template> SplashTitleWindow();

}  // namespace content
