#pragma once

#include "engine/render/animation/animator.h"
#include "engine/render/color.h"
#include "engine/render/animation/rig.h"
#include "engine/scene/scene_object.h"

namespace content {

/// The chunky thrower's moving parts, for the launcher's template to wire up.
struct FigureModel {
  /// On the root: plays "Idle", and "Shot" on the trigger "Shot".
  eng::Animator* animator = nullptr;
  /// On the root: at weight 1 both hands hold the ball (after `HoldBall`), at 0 they follow the
  /// animation.
  eng::Rig* hands = nullptr;
  eng::SceneObject* torso = nullptr;
  eng::SceneObject* head = nullptr;
  eng::SceneObject* leftHand = nullptr;
  eng::SceneObject* rightHand = nullptr;
};

/// Height of the figure from its feet to the top of its cap.
inline constexpr float kFigureHeight = 1.9f;

/// A chunky toy figure standing on `root` (its feet at the root, facing +z): trousers, a shirt in
/// `teamColor` with round shoulders, a round head with a cap in the same colour, and two round
/// hands that float beside it, as toys' hands do. About 1.1 wide and 1.9 tall.
FigureModel BuildFigure(eng::SceneObject& root, const eng::Color& teamColor);

/// Lets the figure's hands hold a ball armed at `ballPoint` (the launcher's spawn point, 2 above
/// its feet): one grip each side of the ball, followed while the rig's weight is 1.
void HoldBall(FigureModel& figure, eng::SceneObject& ballPoint);

}  // namespace content
