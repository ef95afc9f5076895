/*
 * Checks how rigid bodies and colliders behave in the fixture's engine and physics world. A test
 * places blocks or balls, changes a transform, a flag or a force, lets time run if it needs to,
 * and reads back positions, velocities, counts or logged contacts. Time advances by frames through
 * the engine, or by one fixed step through the physics object where an exact figure is wanted. The
 * expected numbers rest on shared sizes: a ball has radius 0.3, and an unmoved block is one unit
 * high with its top at y = 0.
 */
#include "physics_fixture.h"

namespace physics_test {
namespace {

constexpr float kStep = eng::Time::kFixedStep;

// Looks straight down for at most 20 units and lets just the ball layer answer, so a block in the
// way cannot be the hit. The result is empty when the ray meets no ball.
std::optional<eng::RaycastHit> BallBelow(eng::Physics& physics, const Vec3& from) {
  return physics.Raycast(from, Vec3(0, -1, 0), 20, eng::LayerBit(kBallLayer));
}

// The ball's underside lies at -0.5, well inside the block, so a contact between a kinematic body
// and a static collider would show up in its log.
TEST_F(PhysicsTest, AKinematicBodyFollowsItsTransformAndAnswersNoStaticContact) {
  Board(-1, 1, -1, 1);
  eng::SceneObject& launcher = engine.CreateObject("Launcher");
  eng::RigidBody& ball = Ball(Vec3(0, -0.2f, 0));  // sunk into a block
  ball.SetKinematic(true);
  ball.transform().SetParent(&launcher.transform());
  engine.RunFor(1);
  EXPECT_EQ(ball.transform().position(), Vec3(0, -0.2f, 0)) << "gravity does not move it";
  EXPECT_TRUE(LogOf(ball).contacts.empty());

  launcher.transform().SetPosition(Vec3(4, 3, 0));
  // No step runs between moving the parent and casting this ray, so the query itself has to see
  // the new place. The ball keeps its offset from the launcher: 3 - 0.2 = 2.8, and the radius of
  // 0.3 puts its top at 3.1.
  auto hit = BallBelow(physics, Vec3(4, 10, 0));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body.Get(), &ball);
  EXPECT_NEAR(hit->point.y, 3.1f, 1e-4f) << "it moved with its parent";
}

TEST_F(PhysicsTest, SwitchingToDynamicLaunchesFromWhereTheTransformIs) {
  eng::SceneObject& launcher = engine.CreateObject("Launcher");
  launcher.transform().SetPosition(Vec3(0, 5, 0));
  eng::RigidBody& ball = Ball(Vec3(0, 5, 0));
  ball.SetKinematic(true);
  ball.transform().SetParent(&launcher.transform());
  engine.RunFor(0.5);

  // The launcher's shot: let go of the ball, then push it.
  ball.transform().SetParent(nullptr);
  ball.transform().SetPosition(Vec3(1, 6, 0));
  // Zeroed so that the impulse alone decides the speed: 3 on a ball of mass 1 gives 3, and it
  // shows at once, before a step has run.
  ball.SetVelocity(Vec3(0));
  ball.SetKinematic(false);
  ball.AddForce(Vec3(3, 0, 0), eng::ForceMode::Impulse);
  EXPECT_EQ(ball.velocity(), Vec3(3, 0, 0));
  physics.FixedStep(kStep);
  EXPECT_NEAR(ball.transform().position().x, 1 + 3 * kStep, 1e-5f);
  EXPECT_LT(ball.transform().position().y, 6);

  // Going back to kinematic in mid-flight has to hold the ball in place; neither its speed nor
  // gravity may carry it on.
  ball.SetKinematic(true);
  Vec3 stopped = ball.transform().position();
  engine.RunFor(0.5);
  EXPECT_EQ(ball.transform().position(), stopped);
}

struct Push {
  const char* name;
  eng::ForceMode mode;
  float expectedSpeed;  // of a body of mass 2 pushed by 10 along x for one step
};
// GoogleTest finds this overload through the parameter's namespace and prints the name instead of
// the raw bytes of the struct.
void PrintTo(const Push& param, std::ostream* out) { *out << param.name; }

class PushTest : public PhysicsTest, public ::testing::WithParamInterface<Push> {};

// One push is followed by two steps. The first brings the body to the expected speed and the
// second shows that the push is not applied again. Gravity is off, so y can be compared with
// exactly 0.
TEST_P(PushTest, ForceModesChangeTheVelocityAsDocumented) {
  eng::RigidBody& body = Ball(Vec3(0, 5, 0));
  body.SetMass(2);
  body.SetUseGravity(false);
  body.AddForce(Vec3(10, 0, 0), GetParam().mode);
  physics.FixedStep(kStep);
  EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-5f);
  physics.FixedStep(kStep);
  EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-5f) << "a force lasts one step";
  EXPECT_EQ(body.velocity().y, 0);
}

// Force is divided by the mass and spread over the step, 10 / 2 * kStep; Impulse is only divided
// by the mass, 10 / 2 = 5; VelocityChange ignores the mass and gives 10. The names end up in the
// test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Physics, PushTest,
                         ::testing::Values(Push{"Force", eng::ForceMode::Force, 10.0f / 2 * kStep},
                                           Push{"Impulse", eng::ForceMode::Impulse, 5},
                                           Push{"VelocityChange", eng::ForceMode::VelocityChange, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, GravityIsSettableAndABodyMayIgnoreIt) {
  EXPECT_EQ(physics.gravity(), Vec3(0, -9.81f, 0));
  eng::RigidBody& floating = Ball(Vec3(0, 5, 0));
  floating.SetUseGravity(false);
  eng::RigidBody& falling = Ball(Vec3(2, 5, 0));
  // Set after both bodies exist, so it has to reach bodies already in the world: -20 over 0.5 s
  // gives a speed of -10.
  physics.SetGravity(Vec3(0, -20, 0));
  engine.RunFor(0.5);
  EXPECT_EQ(floating.transform().position().y, 5);
  EXPECT_NEAR(falling.velocity().y, -20 * 0.5f, 1e-3f);
}

TEST_F(PhysicsTest, FrozenRotationKeepsABallFromSpinningOnTheBlocks) {
  Board(-1, 6, -1, 1);
  // A centre at 0.31 leaves a gap of 0.01 above the blocks, so both balls touch down almost at
  // once. They are 1 apart in z, more than their diameter of 0.6, and cannot disturb each other.
  eng::RigidBody& frozen = Ball(Vec3(0, 0.31f, 0));
  eng::RigidBody& free = Ball(Vec3(0, 0.31f, 1));
  free.SetFreezeRotation(false);
  frozen.SetVelocity(Vec3(4, 0, 0));
  free.SetVelocity(Vec3(4, 0, 0));
  engine.RunFor(0.5);
  EXPECT_EQ(frozen.angularVelocity(), Vec3(0));
  EXPECT_EQ(frozen.transform().rotation(), eng::Quat(1, 0, 0, 0));
  EXPECT_GT(glm::length(free.angularVelocity()), 1) << "friction rolls the free one";
}

enum class Build { BodyFirst, ColliderFirst, Template };

class AssemblyTest : public PhysicsTest, public ::testing::WithParamInterface<Build> {};

// A collider added first has no body to join yet and must go over to the body once that arrives.
// The counts catch a leftover: a ball collider still held as static would make the static count 2.
TEST_P(AssemblyTest, BodyAndColliderMeetInAnyOrder) {
  Block(0, 0);
  eng::Template ballTemplate("Ball", [](eng::SceneObject& root) {
    root.AddComponent<eng::SphereCollider>(0.3f);
    root.AddComponent<eng::RigidBody>().SetCollisionMask(eng::LayerBit(kBlockLayer));
    root.AddComponent<ContactLog>();
  });
  eng::SceneObject* ball = nullptr;
  if (GetParam() == Build::Template) {
    ball = &engine.Instantiate(ballTemplate, Vec3(0, 3, 0), eng::Quat(1, 0, 0, 0));
  } else {
    ball = &engine.CreateObject("Ball");
    ball->transform().SetPosition(Vec3(0, 3, 0));
    if (GetParam() == Build::ColliderFirst) ball->AddComponent<eng::SphereCollider>(0.3f);
    ball->AddComponent<eng::RigidBody>().SetCollisionMask(eng::LayerBit(kBlockLayer));
    if (GetParam() == Build::BodyFirst) ball->AddComponent<eng::SphereCollider>(0.3f);
    ball->AddComponent<ContactLog>();
  }
  EXPECT_EQ(physics.bodyCount(), 1u);
  EXPECT_EQ(physics.staticColliderCount(), 1u) << "only the block";
  ASSERT_TRUE(RunUntilContact(*ball));
  engine.RunFor(0.5);
  EXPECT_NEAR(ball->transform().position().y, 0.3f, 0.02f) << "it rests on the block's top";
}

std::string BuildName(const ::testing::TestParamInfo<Build>& info) {
  switch (info.param) {
    case Build::BodyFirst: return "BodyFirst";
    case Build::ColliderFirst: return "ColliderFirst";
    case Build::Template: return "Template";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(Physics, AssemblyTest,
                         ::testing::Values(Build::BodyFirst, Build::ColliderFirst, Build::Template), BuildName);

TEST_F(PhysicsTest, AColliderLeftWithoutItsBodyIsStatic) {
  eng::RigidBody& holder = Ball(Vec3(0, 2, 0));
  eng::SceneObject& held = holder.object();
  holder.SetUseGravity(false);
  // On the block layer the held collider is met by the ball dropped later just as a block would
  // be.
  held.GetComponent<eng::SphereCollider>()->SetLayer(kBlockLayer);
  // Only the body component goes; its object and collider live on, which is why the object's
  // reference was taken beforehand. The frame below lets the removal take effect before the counts
  // are read.
  eng::Destroy(holder);
  engine.Frame();
  EXPECT_EQ(physics.bodyCount(), 0u);
  EXPECT_EQ(physics.staticColliderCount(), 1u);

  eng::RigidBody& dropped = Ball(Vec3(0, 4, 0));
  ASSERT_TRUE(RunUntilContact(dropped.object()));
  EXPECT_EQ(LogOf(dropped).contacts.front().other.Get(), &held);
  engine.RunFor(1);
  EXPECT_EQ(held.transform().position(), Vec3(0, 2, 0));
}

TEST_F(PhysicsTest, ASleepingBallWakesWhenItsBlockMovesOrGoes) {
  eng::SceneObject& block = Block(0, 0);
  eng::RigidBody& ball = Ball(Vec3(0, 1, 0));
  engine.RunFor(4);
  ASSERT_TRUE(ball.sleeping());

  // A centre at -2.5 puts the block's top at -2, so the ball should come to rest at -2 + 0.3 =
  // -1.7. A ball that slept on would still hang at 0.3.
  block.transform().SetPosition(Vec3(0, -2.5f, 0));
  engine.RunFor(2);
  EXPECT_NEAR(ball.transform().position().y, -1.7f, 0.02f) << "it followed the block down";

  engine.RunFor(3);
  ASSERT_TRUE(ball.sleeping());
  eng::Destroy(block);
  engine.RunFor(1);
  EXPECT_LT(ball.transform().position().y, -3);
}

TEST_F(PhysicsTest, AStaticColliderIsPlacedAnewWhenItsTransformMovesOrScales) {
  eng::SceneObject& block = Block(0, 0);
  // Scaling by 4 about the centre makes the block reach 2 above -0.5, so its top is at 1.5. No
  // frame runs before the rays, and the second one proves that nothing stayed behind at x = 0.
  block.transform().SetPosition(Vec3(3, -0.5f, 0));
  block.transform().SetLocalScale(Vec3(1, 4, 1));
  auto hit = physics.Raycast(Vec3(3, 10, 0), Vec3(0, -1, 0), 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object.Get(), &block);
  EXPECT_NEAR(hit->point.y, 1.5f, 1e-4f);
  EXPECT_FALSE(physics.Raycast(Vec3(0, 10, 0), Vec3(0, -1, 0), 20));
}

}  // namespace
}  // namespace physics_test
