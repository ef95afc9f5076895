#pragma once

#include <memory>

#include "content/scenery/level_scenery.h"
#include "engine/scene/template.h"

namespace content {

class ArenaData;

/// The ball, splash, block, buff and side templates of `data`, wired to its assets.
void MakeTemplates(ArenaData& data);

/// A level of the theme's scenery: the board frame, the side platforms, the spawn points, the
/// win particles and the grid generator that fills it with `data`'s block.
std::shared_ptr<eng::Template> MakeLevelTemplate(ArenaData& data, LevelTheme theme);

/// The game canvas: every window of the match with the `TNGameUI` that drives them.
std::shared_ptr<eng::Template> MakeGameCanvas(ArenaData& data);

}  // namespace content
