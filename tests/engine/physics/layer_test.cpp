/*
 * Checks how layers and masks decide what a ball lands on and what a ray hits. A wide ground lies
 * above a single block, so whatever passes the ground meets the block next, and the name of the
 * thing reached tells which masks let it through. Two parameterised tests run tables of masks over
 * this scene, and a last test covers a ray's reach and a ray without a direction.
 */
#include "physics_fixture.h"

namespace physics_test {
namespace {

/// A wide ground at y = 0 over one block whose top is at y = -2.
class LayerTest : public PhysicsTest {
 protected:
  // These initialisers call helpers that use the engine, which works because the base fixture is
  // already built by then.
  eng::SceneObject& ground = Ground();
  eng::SceneObject& block = Block(0, 0);

  // Block() puts the top face at y = 0, inside the ground. Moved here, the block's top is at -2,
  // one unit below the ground's underside at -1.
  void SetUp() override { block.transform().SetPosition(Vec3(0, -2.5f, 0)); }

  eng::SceneObject& Ground() {
    eng::SceneObject& object = engine.CreateObject("Ground");
    object.transform().SetPosition(Vec3(0, -0.5f, 0));
    object.AddComponent<eng::BoxCollider>(Vec3(20, 1, 20)).SetLayer(kGroundLayer);
    object.AddComponent<ContactLog>();
    return object;
  }
};

struct Masks {
  const char* name;
  // Bit n stands for layer n, as made by LayerBit.
  std::uint32_t ball;
  std::uint32_t block;
  const char* landsOn;  // or "" for nothing within two seconds
};
void PrintTo(const Masks& param, std::ostream* out) { *out << param.name; }

class MaskTest : public LayerTest, public ::testing::WithParamInterface<Masks> {};

TEST_P(MaskTest, ThingsTouchOnlyWhenEachMaskHoldsTheOthersLayer) {
  const Masks& masks = GetParam();
  // The ground keeps its default mask; only the ball's and the block's vary.
  block.GetComponent<eng::BoxCollider>()->SetCollisionMask(masks.block);
  eng::RigidBody& ball = Ball(Vec3(0, 2, 0));
  ball.SetCollisionMask(masks.ball);
  bool landed = RunUntilContact(ball.object(), 2);
  EXPECT_EQ(landed ? LogOf(ball).contacts.front().other->name() : std::string(), masks.landsOn);
}

// In the first case the ball drops through the ground, whose layer its mask lacks, and reaches the
// block. In the last, the ball accepts the block but the block leaves out the ball's layer, and
// one refusal is enough to prevent the touch.
INSTANTIATE_TEST_SUITE_P(Physics, MaskTest,
                         ::testing::Values(Masks{"BlocksOnly", eng::LayerBit(kBlockLayer), eng::kAllLayers, "Block"},
                                           Masks{"GroundToo", eng::LayerBit(kBlockLayer) | eng::LayerBit(kGroundLayer),
                                                 eng::kAllLayers, "Ground"},
                                           Masks{"BlockRefusesBalls", eng::LayerBit(kBlockLayer),
                                                 ~eng::LayerBit(kBallLayer), ""}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Ray {
  const char* name;
  std::uint32_t mask;
  const char* hits;  // or "" for nothing
  float distance;
};
void PrintTo(const Ray& param, std::ostream* out) { *out << param.name; }

class RayTest : public LayerTest, public ::testing::WithParamInterface<Ray> {};

TEST_P(RayTest, ARayMeetsTheNearestSolidColliderOnTheAskedLayers) {
  // The zone's top is at y = 4, in the ray's path and on the ground layer, so it would be hit at
  // distance 1 if triggers counted.
  eng::SceneObject& zone = engine.CreateObject("Zone");
  zone.transform().SetPosition(Vec3(0, 3, 0));
  auto& trigger = zone.AddComponent<eng::SphereCollider>(1.0f);
  trigger.SetTrigger(true);
  trigger.SetLayer(kGroundLayer);

  // The direction has length 2 on purpose. Distance and reach are in world units, so the ground is
  // 5 away, not 2.5.
  auto hit = physics.Raycast(Vec3(0, 5, 0), Vec3(0, -2, 0), 10, GetParam().mask);
  ASSERT_EQ(hit.has_value(), *GetParam().hits != '\0');
  if (!hit) return;
  EXPECT_EQ(hit->object->name(), GetParam().hits);
  EXPECT_EQ(hit->collider.Get(), hit->object->GetComponent<eng::Collider>());
  // The ground and the block have colliders but no rigid body.
  EXPECT_FALSE(hit->body);
  EXPECT_NEAR(hit->distance, GetParam().distance, 1e-4f);
  EXPECT_NEAR(hit->point.y, 5 - GetParam().distance, 1e-4f);
  EXPECT_NEAR(hit->normal.y, 1, 1e-4f);
}

// From y = 5 the ground's top at 0 is 5 away and the block's top at -2 is 7 away. A mask of 0
// holds no layer, so nothing is hit.
INSTANTIATE_TEST_SUITE_P(Physics, RayTest,
                         ::testing::Values(Ray{"Everything", eng::kAllLayers, "Ground", 5},
                                           Ray{"Blocks", eng::LayerBit(kBlockLayer), "Block", 7},
                                           Ray{"Nothing", 0, "", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerTest, ARayStopsShortOfWhatLiesBeyondItsReach) {
  // The ground is 5 away, and this ray ends at y = 0.1, just above it.
  EXPECT_FALSE(physics.Raycast(Vec3(0, 5, 0), Vec3(0, -1, 0), 4.9f));
  EXPECT_FALSE(physics.Raycast(Vec3(0, 5, 0), Vec3(0), 10)) << "no direction, no ray";
}

}  // namespace
}  // namespace physics_test
