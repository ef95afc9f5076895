#pragma once

#include "engine/scene/scene.h"

namespace content {

/// The arena: the match camera, sun and sea, the data assets and templates, the early-win
/// controller, the buffs and the loader that starts the match state machine.
void BuildGameScene(eng::Scene& scene);

}  // namespace content
