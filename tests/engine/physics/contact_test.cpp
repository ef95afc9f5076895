/*
 * Drops balls onto unit blocks and checks the contacts that both sides hear: how many, in which
 * step, in what order and with what values. The fixture's ContactLog stores each contact and then
 * calls an optional react handler, which several tests use to destroy, disable or relaunch objects
 * in the middle of delivery. A touch is reported when it begins, so resting or sleeping bodies add
 * nothing to the logs.
 */
#include <set>

#include "physics_fixture.h"

namespace physics_test {
namespace {

struct Landing {
  const char* name;
  Vec3 from;  // the ball drops straight down from here onto blocks at whole x and z
  int blocks;
  // Its y stays 0, the height of the top face; the test takes off 0.5 because Block() puts the
  // centre half a unit lower.
  Vec3 nearest;  // the centre of the nearest block, told first
};
// GoogleTest finds this through the parameter's namespace and prints the name instead of raw
// bytes.
void PrintTo(const Landing& param, std::ostream* out) { *out << param.name; }

class LandingTest : public PhysicsTest, public ::testing::WithParamInterface<Landing> {};

TEST_P(LandingTest, OneContactForEachBlockTouchedInTheStep) {
  const Landing& landing = GetParam();
  auto blocks = Board(-2, 2, -2, 2);
  eng::RigidBody& ball = Ball(landing.from);
  ASSERT_TRUE(RunUntilContact(ball.object()));
  engine.RunFor(1);  // resting on them is no new touch

  const ContactLog& log = LogOf(ball);
  ASSERT_EQ(log.contacts.size(), static_cast<std::size_t>(landing.blocks));
  // Contacts of one step read the same fixed time, so comparing doubles exactly is sound here.
  EXPECT_EQ(std::set<double>(log.steps.begin(), log.steps.end()).size(), 1u) << "all in one step";
  EXPECT_EQ(log.contacts.front().other->transform().position(), landing.nearest + Vec3(0, -0.5f, 0));
  std::set<eng::SceneObject*> others;
  for (const eng::Contact& contact : log.contacts) {
    others.insert(contact.other.Get());
    EXPECT_EQ(contact.collider->object().name(), "Ball");
    EXPECT_EQ(contact.otherCollider->object().name(), "Block");
    EXPECT_GT(contact.normal.y, 0.7f) << "from the block toward the ball";
    // This is the speed before the impact. A fall from 2 to 0.3 under 9.81 reaches about 5.8,
    // while the velocity after the step is near zero.
    EXPECT_LT(contact.relativeVelocity.y, -1) << "the ball was falling onto the block";
  }
  EXPECT_EQ(others.size(), log.contacts.size());

  int heardByBlocks = 0;
  // All 25 blocks are asked, so a contact heard by a block the ball didn't touch would spoil the
  // total. Normal and relative velocity are mirrored on this side.
  for (eng::SceneObject* block : blocks) {
    for (const eng::Contact& contact : LogOf(*block).contacts) {
      ++heardByBlocks;
      EXPECT_EQ(contact.other.Get(), &ball.object());
      EXPECT_LT(contact.normal.y, -0.7f);
      EXPECT_GT(contact.relativeVelocity.y, 1);
    }
  }
  EXPECT_EQ(heardByBlocks, landing.blocks);
}

// Blocks meet at half units, and 0.01 past the seam settles which is nearest. At x = 0.51 and a
// height of 0.3, the neighbour's edge is sqrt(0.09 + 0.0001), about 0.3002, away, so the ball of
// radius 0.3 touches it in the same step.
INSTANTIATE_TEST_SUITE_P(Physics, LandingTest,
                         ::testing::Values(Landing{"Centre", Vec3(0, 2, 0), 1, Vec3(0)},
                                           Landing{"Edge", Vec3(0.51f, 2, 1), 2, Vec3(1, 0, 1)},
                                           Landing{"Corner", Vec3(1.51f, 2, -0.49f), 4, Vec3(2, 0, 0)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ContactsComeAfterTheStepHasMovedTheBall) {
  Block(0, 0);
  eng::RigidBody& ball = Ball(Vec3(0, 2, 0));
  bool heard = false;
  LogOf(ball).react = [&](const eng::Contact&) {
    heard = true;
    // A ball of radius 0.3 rests with its centre at 0.3, so the limit allows 0.01.
    EXPECT_LT(ball.transform().position().y, 0.31f) << "the transform already shows the step's pose";
    EXPECT_GT(ball.velocity().y, -0.5f) << "the step has already stopped the fall";
  };
  ASSERT_TRUE(RunUntilContact(ball.object()));
  EXPECT_TRUE(heard);
}

TEST_F(PhysicsTest, AHandlerMayDestroyTheBallWhileContactsAreDelivered) {
  auto blocks = Board(-1, 1, -1, 1);
  eng::RigidBody& ball = Ball(Vec3(0.5f, 2, 0.5f));  // onto a corner of four blocks
  // The reference turns null once the object is gone, which ends the loop below. RunUntilContact
  // would not do here, as it reads the ball's log after the frame that destroys it.
  eng::Ref<eng::SceneObject> ballObject = &ball.object();
  int heardByBall = 0;
  LogOf(ball).react = [&](const eng::Contact&) {
    ++heardByBall;
    eng::Destroy(*ballObject);
  };

  for (int frame = 0; frame < 120 && ballObject; ++frame) engine.Frame();
  EXPECT_FALSE(ballObject) << "gone at the end of the frame";
  EXPECT_EQ(heardByBall, 1) << "an object being destroyed hears nothing more";
  EXPECT_EQ(physics.bodyCount(), 0u);
  int heardByBlocks = 0;
  for (eng::SceneObject* block : blocks) heardByBlocks += static_cast<int>(LogOf(*block).contacts.size());
  EXPECT_EQ(heardByBlocks, 4) << "the blocks still hear of the touch";
  engine.RunFor(0.5);
}

TEST_F(PhysicsTest, AHandlerMayTurnTheBallOffOrDestroyTheBlocks) {
  auto blocks = Board(-1, 1, -1, 1);
  eng::RigidBody& first = Ball(Vec3(0.5f, 2, 0.5f));
  LogOf(first).react = [&](const eng::Contact&) { first.object().SetActive(false); };
  for (eng::SceneObject* block : blocks) {
    // The pointer is captured by value because the handler runs long after the loop variable has
    // gone.
    LogOf(*block).react = [block](const eng::Contact&) { eng::Destroy(*block); };
  }
  ASSERT_TRUE(RunUntilContact(first.object()));
  EXPECT_EQ(LogOf(first).contacts.size(), 1u) << "an inactive object hears nothing more";
  EXPECT_EQ(physics.bodyCount(), 0u);
  // Nine blocks less the four around the corner. All four had to hear the touch, although the ball
  // switched itself off at its first contact.
  EXPECT_EQ(physics.staticColliderCount(), 5u) << "the four blocks it touched are gone";

  eng::RigidBody& second = Ball(Vec3(0.5f, 2, 0.5f));
  engine.RunFor(1.5);
  EXPECT_TRUE(LogOf(second).contacts.empty());
  EXPECT_LT(second.transform().position().y, -1) << "it falls through where the blocks were";
}

TEST_F(PhysicsTest, AHandlerMayLaunchTheBallAgain) {
  Board(-1, 1, -1, 1);
  eng::RigidBody& ball = Ball(Vec3(0, 2, 0));
  LogOf(ball).react = [&](const eng::Contact&) {
    // The fall is cleared first, so the impulse of 6 on a mass of 1 gives exactly 6 upward.
    ball.SetVelocity(Vec3(0));
    ball.AddForce(Vec3(0, 6, 0), eng::ForceMode::Impulse);
  };
  ASSERT_TRUE(RunUntilContact(ball.object()));
  engine.RunFor(0.5);
  EXPECT_GT(ball.transform().position().y, 1.5f);
  EXPECT_EQ(LogOf(ball).contacts.size(), 1u);
  // At 6 up, a flight lasts 2 * 6 / 9.81, about 1.22 s. In the 2 s since the first landing the
  // ball lands once more, and a third touch would come at about 2.45 s.
  engine.RunFor(1.5);
  EXPECT_EQ(LogOf(ball).contacts.size(), 2u) << "it lands again: a new touch";
}

TEST_F(PhysicsTest, ATriggerHearsABallPassingThrough) {
  eng::SceneObject& zone = engine.CreateObject("Zone");
  zone.transform().SetPosition(Vec3(0, 3, 0));
  auto& trigger = zone.AddComponent<eng::SphereCollider>(1.0f);
  // Ball() sets a mask that holds the block layer alone, so on another layer the zone would hear
  // nothing.
  trigger.SetLayer(kBlockLayer);
  trigger.SetTrigger(true);
  zone.AddComponent<ContactLog>();
  eng::RigidBody& ball = Ball(Vec3(0, 6, 0));
  engine.RunFor(1.5);
  ASSERT_EQ(LogOf(ball).contacts.size(), 1u);
  EXPECT_TRUE(LogOf(ball).contacts.front().otherCollider->trigger());
  EXPECT_EQ(LogOf(zone).contacts.size(), 1u);
  EXPECT_LT(ball.transform().position().y, 0) << "nothing held it up";
}

TEST_F(PhysicsTest, RemovingABlockLeavesTheOthersAndTheirTouchesAsTheyWere) {
  auto blocks = Board(-1, 1, -1, 1);
  // Board() goes through z within x, so the front block is at (-1, -1) and the back one at (1, 1).
  // Removing the first made while testing the last made shows up any result tied to a position in
  // a list.
  eng::SceneObject& last = *blocks.back();
  eng::RigidBody& sleeper = Ball(Vec3(1, 0.5f, 1));  // on the last block made
  engine.RunFor(4);
  ASSERT_TRUE(sleeper.sleeping());

  eng::Destroy(*blocks.front());  // far from the sleeper, which sleeps on
  engine.RunFor(0.5);
  EXPECT_TRUE(sleeper.sleeping());
  sleeper.WakeUp();
  engine.RunFor(0.5);
  EXPECT_EQ(LogOf(sleeper).contacts.size(), 1u) << "still the touch it began with";
  EXPECT_EQ(LogOf(last).contacts.size(), 1u);

  // The sleeper lies in the ray's path, but the mask leaves out its layer, so the ray goes on to
  // the block.
  auto hit = physics.Raycast(Vec3(1, 5, 1), Vec3(0, -1, 0), 10, eng::LayerBit(kBlockLayer));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object.Get(), &last);
  eng::RigidBody& dropped = Ball(Vec3(0, 2, 0));
  ASSERT_TRUE(RunUntilContact(dropped.object()));
  EXPECT_EQ(LogOf(dropped).contacts.front().other->transform().position(), Vec3(0, -0.5f, 0));
}

}  // namespace
}  // namespace physics_test
