#pragma once

#include "engine/render/animation/animator.h"
#include "engine/render/animation/rig.h"
#include "engine/render/color.h"
#include "engine/scene/scene_object.h"

namespace content {

/// The chunky thrower's moving parts, for the launcher's template to wire up.
struct FigureModel {
  /// The figure itself, the child "Figure" of the root: it stands beside the root, scaled up.
  eng::SceneObject* body = nullptr;
  /// On the body: plays "Idle", and "Shot" on the trigger "Shot".
  eng::Animator* animator = nullptr;
  /// On the body: at weight 1 the right hand holds the ball (after `HoldBall`), at 0 it follows
  /// the animation.
  eng::Rig* hands = nullptr;
  eng::SceneObject* torso = nullptr;
  eng::SceneObject* head = nullptr;
  eng::SceneObject* leftHand = nullptr;
  eng::SceneObject* rightHand = nullptr;
};

/// Height of the figure from its feet to the top of its cap.
inline constexpr float kFigureHeight = 2.38f;
/// How far left of the root the figure stands, so that a ball armed 2 above the root sits in its
/// right hand beside its head.
inline constexpr float kFigureSideStep = 0.62f;

/// A chunky toy figure standing on `root` (its feet at y = 0, facing +z), a step to the left of
/// it: trousers, a shirt in `teamColor` with round shoulders, a big round head with a cap in the
/// same colour, and two round hands that float beside it, as toys' hands do. About 1.3 wide and
/// 2.4 tall.
FigureModel BuildFigure(eng::SceneObject& root, const eng::Color& teamColor);

/// Lets the figure's right hand hold a ball armed at `ballPoint` (the launcher's spawn point, 2
/// above the root), cupping it from below while the rig's weight is 1.
void HoldBall(FigureModel& figure, eng::SceneObject& ballPoint);

}  // namespace content
