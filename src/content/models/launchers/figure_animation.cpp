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

/// The same key for the left hand as for the right, mirrored across the body.
eng::Vec3 Mirror(const eng::Vec3& right) { return {-right.x, right.y, right.z}; }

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
    // Behind the head, over it, released in front, follow-through, back at rest.
    const std::vector<eng::Vec3> right = {{0.33f, 1.95f, -0.5f}, {0.33f, 2.1f, 0.05f}, {0.33f, 1.75f, 0.6f},
                                          {0.4f, 1.15f, 0.45f}, kRightRest};
    std::vector<eng::Vec3> left;
    for (const eng::Vec3& key : right) left.push_back(Mirror(key));
    clip->Add("RightHand", Property::Position, right);
    clip->Add("LeftHand", Property::Position, left);
    clip->Add("Torso", Property::Rotation, {{-14, 0, 0}, {-6, 0, 0}, {16, 0, 0}, {8, 0, 0}, {0, 0, 0}});
    clip->Add("Torso/Head", Property::Rotation, {{-8, 0, 0}, {-4, 0, 0}, {10, 0, 0}, {4, 0, 0}, {0, 0, 0}});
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
