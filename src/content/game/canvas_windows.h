#pragma once

#include <string>
#include <vector>

#include "content/game/ui_kit.h"

namespace game {
class TNGameUI;
}

namespace content {

class ArenaData;

/// The builders of the game canvas's windows, one file each, so that a window's look can change
/// without touching the others. Each adds its window under `canvas` and hands the canvas
/// component the elements it drives.
namespace windows {

inline const eng::Color kCard = palette::kWhite;
inline const eng::Color kTrack = eng::Rgb(0xe3e8f4);
inline const eng::Color kGreen = eng::Rgb(0x4cc53a);
inline const eng::Color kDarkCard = eng::WithAlpha(palette::kInk, 0.85f);

/// A state window: stretched over the canvas and hidden until its state comes.
eng::SceneObject& Window(eng::Transform& canvas, const char* name);

/// A portrait column in the middle of `window`, 540 units wide and as tall as the window, so
/// that a wide window shows more sea around the same layout.
eng::Transform& Column(eng::SceneObject& window);

/// The rank row of the lobby and the result: the current rank's shield, the bar toward the next
/// and the next rank's shield.
void RankRow(ArenaData& data, eng::Transform& parent, float y);

void BuildLobby(ArenaData& data, game::TNGameUI& gameUi, eng::Transform& canvas);
void BuildHud(ArenaData& data, game::TNGameUI& gameUi, eng::Transform& canvas);
void BuildResult(ArenaData& data, game::TNGameUI& gameUi, eng::Transform& canvas);
void BuildShop(ArenaData& data, game::TNGameUI& gameUi, eng::Transform& canvas);
void BuildTutorial(ArenaData& data, game::TNGameUI& gameUi, eng::Transform& canvas);

}  // namespace windows
}  // namespace content
