/*
 * Plays small hand-made clips on a three-object figure and checks what reaches the transforms. The
 * fixture builds clips, controller and hierarchy; the tests set parameters, run frames, and read
 * the current state and the poses. A rig then pulls the hand away from its animated pose, and a
 * separate block shows how scale feedback returns to the scale it started from.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/animation/animator.h"
#include "engine/render/animation/rig.h"
#include "engine/render/animation/scale_feedback.h"

namespace {

using Property = eng::AnimationTrack::Property;

/// A figure with an arm: "Idle" holds the arm down; the "Shot" trigger swings it up over 0.5 s
/// and returns to idle at its end.
class Animation : public ::testing::Test {
 public:
  // Tracks find their targets by path below the animator's object, so "Arm" and "Arm/Hand" must
  // match the names of the objects created further down. The hand's local position (0, 1, 0) is
  // its rest pose and equals the first key of its track.
  Animation() {
    auto idle = std::make_shared<eng::AnimationClip>();
    idle->name = "Idle";
    idle->Add("Arm", Property::Rotation, {{0, 0, 0}, {0, 0, 0}});
    auto shot = std::make_shared<eng::AnimationClip>();
    shot->name = "Shot";
    shot->length = 0.5f;
    shot->loop = false;
    shot->Add("Arm", Property::Rotation, {{0, 0, 0}, {-90, 0, 0}});
    shot->Add("Arm/Hand", Property::Position, {{0, 1, 0}, {0, 1, 0.5f}});
    controller_ = std::make_shared<eng::AnimatorController>();
    controller_->parameters = {{"Shot", eng::AnimatorParameterType::Trigger},
                               {"Speed", eng::AnimatorParameterType::Float, 2}};
    controller_->states = {{"Idle", idle}, {"Shot", shot}};
    // The first transition waits for the trigger. The second has no condition and is taken when
    // the Shot clip has played to its end.
    controller_->transitions = {
        {"Idle", "Shot", {{"Shot", eng::AnimatorCondition::Mode::If}}, false, 1, 0},
        {"Shot", "Idle", {}, true, 1, 0},
    };
    figure_ = &engine_.CreateObject("Figure");
    arm_ = &engine_.CreateObject("Arm", &figure_->transform());
    hand_ = &engine_.CreateObject("Hand", &arm_->transform());
    hand_->transform().SetLocalPosition({0, 1, 0});
    animator_ = &figure_->AddComponent<eng::Animator>();
    animator_->controller = controller_;
  }
  // The engine owns the objects, and the raw pointers below only borrow them for the length of a
  // test.
  eng::Engine engine_{{}};
  std::shared_ptr<eng::AnimatorController> controller_;
  eng::SceneObject* figure_;
  eng::SceneObject* arm_;
  eng::SceneObject* hand_;
  eng::Animator* animator_;
};

TEST_F(Animation, TriggerPlaysTheClipAndExitTimeReturns) {
  std::vector<std::string> entered;
  // Subscribed before the first frame, because entering Idle at the start is part of the expected
  // list.
  animator_->stateEntered.Subscribe([&](const std::string& state) { entered.push_back(state); });
  engine_.RunFor(0.2);
  EXPECT_EQ(animator_->currentState(), "Idle");
  animator_->SetTrigger("Shot");
  engine_.RunFor(0.25);
  EXPECT_EQ(animator_->currentState(), "Shot");
  EXPECT_FALSE(animator_->GetBool("Shot")) << "the transition used the trigger up";
  // The swing covers 90 degrees in 0.5 s, so 0.25 s gives -45, read back as 315. At 60 frames a
  // second a frame is worth 3 degrees, so the tolerance of 5 absorbs a frame of delay.
  EXPECT_NEAR(arm_->transform().localEulerAngles().x, 360 - 45, 5) << "half way up";
  EXPECT_GT(hand_->transform().localPosition().z, 0.2f);
  // Brings the time since the trigger to 0.65 s, past the clip's 0.5 s, so the return to Idle has
  // happened.
  engine_.RunFor(0.4);
  EXPECT_EQ(animator_->currentState(), "Idle");
  EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Shot", "Idle"}));
  EXPECT_NEAR(hand_->transform().localPosition().z, 0, 1e-4f)
      << "idle does not animate the hand: it goes back to its rest pose";
}

TEST_F(Animation, ParametersCompareAndUnknownNamesWarn) {
  EXPECT_FLOAT_EQ(animator_->GetFloat("Speed"), 2) << "declared default";
  animator_->SetFloat("Speed", 5);
  // The controller is shared with the animator, so a transition added here takes part although the
  // controller was assigned earlier. It needs Speed above 4: the default of 2 would not pass, the
  // 5 set above does.
  controller_->transitions.insert(controller_->transitions.begin(),
                                  {"Idle", "Shot", {{"Speed", eng::AnimatorCondition::Mode::Greater, 4}}, false, 1, 0});
  engine_.Frame();
  engine_.Frame();
  EXPECT_EQ(animator_->currentState(), "Shot");
  // The warning count is global and may already be above zero, so only its growth is checked.
  int warnings = eng::Log::WarningCount();
  animator_->SetBool("Missing", true);
  EXPECT_EQ(eng::Log::WarningCount(), warnings + 1);
  EXPECT_FALSE(animator_->GetBool("Missing"));
}

TEST_F(Animation, RigWeightPullsTheHandAndLetsGo) {
  auto& ball = engine_.CreateObject("Ball");
  ball.transform().SetPosition({3, 0, 0});
  auto& rig = figure_->AddComponent<eng::Rig>();
  rig.Add(*hand_, ball);
  rig.weight = 1;
  engine_.Frame();
  EXPECT_NEAR(glm::distance(hand_->transform().position(), eng::Vec3(3, 0, 0)), 0, 1e-4f);
  // The hand's own pose is (0, 1, 0) and the ball is at (3, 0, 0), so half weight gives (1.5, 0.5,
  // 0). Blending from the previous frame's result instead would leave the hand at (3, 0, 0).
  rig.weight = 0.5f;
  engine_.Frame();
  EXPECT_NEAR(glm::distance(hand_->transform().position(), eng::Vec3(1.5f, 0.5f, 0)), 0, 1e-4f)
      << "half way from its own pose";
  rig.weight = 0;
  engine_.Frame();
  EXPECT_NEAR(glm::distance(hand_->transform().position(), eng::Vec3(0, 1, 0)), 0, 1e-4f) << "back to its own pose";
}

TEST_F(Animation, ScaleFeedbackPopsAndSettles) {
  auto& block = engine_.CreateObject("Block");
  // An uneven scale shows that the effect multiplies the block's own scale instead of replacing
  // it.
  block.transform().SetLocalScale({2, 1, 2});
  auto& feedback = block.AddComponent<eng::ScaleFeedback>();
  feedback.Pop();
  EXPECT_TRUE(feedback.moving());
  float largest = 0;
  for (int i = 0; i < 30; ++i) {
    engine_.Frame();
    largest = std::max(largest, block.transform().localScale().x);
  }
  EXPECT_GT(largest, 2.2f) << "it overshoots";
  EXPECT_FALSE(feedback.moving()) << "no routine once settled";
  // Compared exactly: settling must restore the starting scale itself, or small errors would add
  // up over repeated pops.
  EXPECT_EQ(block.transform().localScale(), eng::Vec3(2, 1, 2));

  feedback.SetPressed(true);
  engine_.RunFor(0.5);
  EXPECT_NEAR(block.transform().localScale().x, 2 * feedback.pressedScale, 1e-3f);
  feedback.SetPressed(false);
  engine_.RunFor(1.0);
  EXPECT_EQ(block.transform().localScale(), eng::Vec3(2, 1, 2));
  // The punch is a factor on the scale, so it has to be 1 both at its start and long after its
  // end.
  EXPECT_FLOAT_EQ(eng::ScalePunch{}.Evaluate(0), 1);
  EXPECT_FLOAT_EQ(eng::ScalePunch{}.Evaluate(10), 1);
}

}  // namespace
