#pragma once

#include <string>

#include "content/scenery/level_scenery.h"
#include "engine/engine.h"

namespace shots {

/// A match in progress: the board half painted, both launchers, a ball in flight with its trail,
/// the aim line and marker, buffs and a splash, in the level's scenery.
void BuildMatch(eng::Engine& engine, content::LevelTheme theme);

/// The match at the player's early win: a bomb bursting, the level's win particles and confetti.
void BuildWin(eng::Engine& engine);

/// Both launcher models in both colours, the player's figure and slingshot holding a ball.
void BuildLaunchers(eng::Engine& engine);

/// The rival's figure holding a ball, then at three moments of its throw.
void BuildThrow(eng::Engine& engine);

/// Every buff on a strip of blocks, and a ball with its blob shadow.
void BuildBuffs(eng::Engine& engine);

/// The scenery's props in a row on the sea.
void BuildProps(eng::Engine& engine);

/// The splash, the bomb burst and confetti part way through.
void BuildEffects(eng::Engine& engine);

/// The application's icon: a corner of a board painted in both colours, with a ball about to land.
void BuildIcon(eng::Engine& engine);

}  // namespace shots
