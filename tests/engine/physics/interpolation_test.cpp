/*
 * Compares the pose shown after a frame with the poses the physics simulated. AfterStep notes the
 * simulated pose after each step, and PoseWatch notes what component handlers see on the same
 * object. After a frame the transform holds a blend of the last two steps, yet handlers must see
 * the unblended pose, and a position set from outside must not be blended with the old one.
 */
#include "physics_fixture.h"

namespace physics_test {
namespace {

/// Notes the pose its object shows to fixed-step and frame handlers.
class PoseWatch : public eng::Component {
 public:
  void OnFixedStep() override { seenInSteps.push_back(transform().position()); }
  void OnFrame() override { seenInFrames.push_back(transform().position()); }
  std::vector<Vec3> seenInSteps;
  std::vector<Vec3> seenInFrames;
};

class InterpolationTest : public PhysicsTest {
 protected:
  void SetUp() override {
    ball.SetVelocity(Vec3(3, 4, 0));
    engine.Add(std::make_unique<AfterStep>([this] { simulated.push_back(ball.transform().position()); }));
  }

  eng::RigidBody& ball = Ball(Vec3(0, 10, 0));
  PoseWatch& watch = ball.object().AddComponent<PoseWatch>();
  std::vector<Vec3> simulated;  // the pose after each step
};

TEST_F(InterpolationTest, DrawingShowsThePoseBetweenTheLastTwoSteps) {
  int blended = 0;
  for (int frame = 0; frame < 60; ++frame) {
    engine.Frame();
    if (simulated.size() < 2) continue;
    float fraction = engine.time().fixedStepFraction();
    // The shown pose trails the simulation by up to one step. With x at 0.06 and 0.12 and a
    // fraction of 0.5, it is 0.09.
    Vec3 expected = glm::mix(simulated[simulated.size() - 2], simulated.back(), fraction);
    Vec3 shown = ball.transform().position();
    EXPECT_NEAR(shown.x, expected.x, 1e-4f) << "frame " << frame;
    EXPECT_NEAR(shown.y, expected.y, 1e-4f) << "frame " << frame;
    if (fraction > 0.1f && fraction < 0.9f) {
      ++blended;
      EXPECT_GT(shown.x, simulated[simulated.size() - 2].x);
      EXPECT_LT(shown.x, simulated.back().x);
    }
  }
  // Frames of 1/60 s against steps of 0.02 s put about five frames in six between steps. The count
  // also proves that the strict checks above ran.
  EXPECT_GT(blended, 20) << "at 60 frames a second most frames fall between steps";
}

TEST_F(InterpolationTest, HandlersSeeTheSimulatedPose) {
  engine.RunFor(1);
  ASSERT_EQ(watch.seenInSteps.size(), simulated.size());
  // Handlers run before the physics of their step, so step n sees the result of step n - 1, and
  // step 0 has nothing to compare with. Equality is exact: the simulated pose must be put back,
  // not worked out from the blend.
  for (std::size_t step = 1; step < simulated.size(); ++step) {
    EXPECT_EQ(watch.seenInSteps[step], simulated[step - 1]) << "step " << step;
  }
  EXPECT_EQ(watch.seenInFrames.back(), simulated.back());
}

TEST_F(InterpolationTest, MovingTheTransformTeleportsWithoutBlendingFromTheOldPlace) {
  engine.RunFor(0.5);
  Vec3 velocity = ball.velocity();
  std::size_t stepsBefore = simulated.size();
  ball.transform().SetPosition(Vec3(-20, 30, 0));  // while the blended pose is shown
  for (int frame = 0; frame < 3; ++frame) {
    engine.Frame();
    // Blending from the old x of about 1.5 would show: halfway to -20 is -9.25.
    EXPECT_LT(ball.transform().position().x, -19) << "frame " << frame;
  }
  float steps = static_cast<float>(simulated.size() - stepsBefore);
  // Three frames last 0.05 s, enough for two whole steps.
  ASSERT_GE(steps, 2);
  EXPECT_NEAR(simulated.back().x, -20 + velocity.x * eng::Time::kFixedStep * steps, 1e-4f)
      << "it flies on at its speed";
}

}  // namespace
}  // namespace physics_test
