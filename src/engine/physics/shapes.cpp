// GCC 12 takes a plane that Bullet's box header fills in field by field for an uninitialised
// one when a box subclass makes it compile that header's inline functions here.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "engine/physics/bullet_world.h"

namespace eng {
namespace {

/// A Bullet shape whose bounds reach a little past it. A compound tests its children against
/// the other shape's bounds as they are, without the slack that the broadphase gives separate
/// objects; without it a ball would meet a block of the board a step late, already inside it.
template <typename BulletShape>
class WithSlack : public BulletShape {
 public:
  using BulletShape::BulletShape;
  void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override {
    BulletShape::getAabb(pose, min, max);
    btVector3 slack(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    min -= slack;
    max += slack;
  }
};

}  // namespace

std::unique_ptr<btCollisionShape> MakeSphereShape(float radius) {
  return std::make_unique<WithSlack<btSphereShape>>(radius);
}

std::unique_ptr<btCollisionShape> MakeBoxShape(const btVector3& halfExtents) {
  return std::make_unique<WithSlack<btBoxShape>>(halfExtents);
}

}  // namespace eng
