#include <cmath>

#include "physics_fixture.h"

namespace physics_test {
namespace {

constexpr float kG = -9.81f;
constexpr float kStep = eng::Time::kFixedStep;

/// The launcher's speed for a shot at `angle` that lands `distance` away and `drop` lower.
float LaunchSpeed(float distance, float drop, float angleDegrees, float gravity) {
  float theta = angleDegrees * 3.1415927f / 180.0f;
  float cosine = std::cos(theta);
  return std::sqrt(
      std::abs(distance * (distance * gravity) / (cosine * cosine * 2 * (-drop - distance * std::tan(theta)))));
}

TEST_F(PhysicsTest, AnImpulseFliesTheClosedFormArcOneStepAtATime) {
  eng::RigidBody& ball = Ball(Vec3(0, 20, 0));
  const float speed = 12;
  const float theta = 45 * eng::kDegToRad;
  ball.AddForce(Vec3(std::cos(theta), std::sin(theta), 0) * speed, eng::ForceMode::Impulse);

  int steps = 0;
  float worstY = 0;
  engine.Add(std::make_unique<AfterStep>([&] {
    ++steps;
    float t = steps * kStep;
    Vec3 at = ball.transform().position();
    EXPECT_NEAR(at.x, speed * t * std::cos(theta), 1e-3f) << "after step " << steps;
    EXPECT_NEAR(at.z, 0, 1e-6f);
    // A step takes the velocity first and then moves by it, so the arc runs g t dt / 2 low.
    float closedY = 20 + speed * t * std::sin(theta) + kG * t * t / 2;
    EXPECT_NEAR(at.y, closedY, 0.5f * -kG * t * kStep + 2e-3f) << "after step " << steps;
    worstY = std::max(worstY, std::abs(at.y - closedY));
  }));
  engine.RunFor(1.5);

  EXPECT_EQ(steps, 75) << "one physics step of 0.02 s each fixed step";
  EXPECT_GT(worstY, 0.1f) << "no hidden sub-steps";
}

TEST_F(PhysicsTest, TheLaunchSpeedLandsOnTheAimedTopFace) {
  float speed = LaunchSpeed(10, 1, 45, kG);
  EXPECT_NEAR(speed, 9.44f, 0.01f);

  Board(-1, 14, -2, 2);
  // One unit above the top face, ten units short of the aimed point (10, 0, 0).
  eng::RigidBody& ball = Ball(Vec3(0, 1, 0));
  float theta = 45 * eng::kDegToRad;
  ball.AddForce(Vec3(std::cos(theta), std::sin(theta), 0) * speed, eng::ForceMode::Impulse);

  ASSERT_TRUE(RunUntilContact(ball.object()));
  const eng::Contact& landing = LogOf(ball).contacts.front();
  EXPECT_EQ(landing.other->name(), "Block");
  EXPECT_NEAR(landing.point.x, 10, 0.6f);
  EXPECT_NEAR(landing.point.y, 0, 0.05f);
  EXPECT_NEAR(ball.transform().position().x, 10, 0.6f);
  EXPECT_LT(ball.transform().position().x, 10) << "the ball's radius and the step make it land short";
}

}  // namespace
}  // namespace physics_test
