#pragma once

#include <memory>

#include "engine/render/animation/animator_controller.h"

namespace content {

/// The figure's clips: "Idle" (a slow breath, looping) and "Shot" (an overhead two-handed throw:
/// the hands swing from behind the head over it and down, the body leaning back then into the
/// throw). Tracks name the figure's parts: "Torso", "Torso/Head", "LeftHand", "RightHand".
std::shared_ptr<eng::AnimationClip> FigureIdleClip();
std::shared_ptr<eng::AnimationClip> FigureShotClip();

/// Idle by default; the trigger "Shot" plays the throw from any state, which returns to idle when done.
std::shared_ptr<eng::AnimatorController> FigureController();

}  // namespace content
