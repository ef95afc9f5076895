#include "content/models/launchers/figure_animation.h"

#include "content/models/shared.h"
#include "engine/render/animation/animation_clip.h"

namespace content {
namespace {

using Property = eng::AnimationTrack::Property;

// Where the hands rest, beside the hips, and the breath's lift.
const eng::Vec3 kLeftRest{-0.47f, 0.72f, 0.06f};
const eng::Vec3 kRightRest{0.47f, 0.72f, 0.06f};
const eng::Vec3 kLift{0, 0.035f, 0};

}  // namespace

std::shared_ptr<eng::AnimationClip> FigureIdleClip() {
  return Shared<eng::AnimationClip>("content.clip.figure.idle", [] {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = "Idle";
    clip->length = 2.2f;
    clip->loop = true;
    clip->Add("Torso", Property::Scale, {eng::Vec3(1), {1.025f, 0.975f, 1.025f}, eng::Vec3(1)});
    clip->Add("LeftHand", Property::Position, {kLeftRest, kLeftRest + kLift, kLeftRest});
    clip->Add("RightHand", Property::Position, {kRightRest, kRightRest + kLift, kRightRest});
    return clip;
  });
}

std::shared_ptr<eng::AnimationClip> FigureShotClip() {
  return Shared<eng::AnimationClip>("content.clip.figure.shot", [] {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = "Shot";
    clip->length = 0.55f;
    clip->loop = false;
    // Wound up behind the shoulder, over it, released in front, follow-through, back at rest.
    clip->Add("RightHand", Property::Position,
              {{0.55f, 1.45f, -0.65f}, {0.5f, 1.9f, -0.1f}, {0.4f, 1.6f, 0.6f}, {0.15f, 1.0f, 0.5f}, kRightRest});
    // The left hand points at the target, then pulls back as the right comes through.
    clip->Add(
        "LeftHand", Property::Position,
        {{-0.42f, 1.15f, 0.4f}, {-0.45f, 1.05f, 0.35f}, {-0.5f, 0.85f, -0.15f}, {-0.48f, 0.76f, -0.05f}, kLeftRest});
    // Turned away and leaning back, then into the throw; the head keeps its eyes on the target.
    clip->Add("Torso", Property::Rotation, {{-8, 25, 0}, {-5, 16, 0}, {14, -22, 0}, {8, -10, 0}, {0, 0, 0}});
    clip->Add("Torso/Head", Property::Rotation, {{0, -18, 0}, {0, -12, 0}, {-6, 16, 0}, {-2, 8, 0}, {0, 0, 0}});
    return clip;
  });
}

std::shared_ptr<eng::AnimatorController> FigureController() {
  return Shared<eng::AnimatorController>("content.controller.figure", [] {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->parameters = {{"Shot", eng::AnimatorParameterType::Trigger}};
    controller->states = {{"Idle", FigureIdleClip()}, {"Shot", FigureShotClip()}};
    eng::AnimatorTransition throwing{.from = "", .to = "Shot", .conditions = {{"Shot"}}, .duration = 0.04f};
    eng::AnimatorTransition settle{.from = "Shot", .to = "Idle", .hasExitTime = true, .exitTime = 1, .duration = 0.15f};
    controller->transitions = {throwing, settle};
    return controller;
  });
}

}  // namespace content
