#pragma once

#include <memory>

#include "engine/render/animation/animator_controller.h"

namespace content {

/// The figure's clips: "Idle" (a slow breath, looping) and "Shot" (an overarm throw: the right
/// hand swings from behind the shoulder over it and down across, the body turning from the wound
/// up side into the throw while the left hand points and pulls back). Tracks name the figure's
/// parts below the animator's object: "Torso", "Torso/Head", "LeftHand", "RightHand".
std::shared_ptr<eng::AnimationClip> FigureIdleClip();
std::shared_ptr<eng::AnimationClip> FigureShotClip();

/// Idle by default; the trigger "Shot" plays the throw from any state, which returns to idle when done.
std::shared_ptr<eng::AnimatorController> FigureController();

}  // namespace content
