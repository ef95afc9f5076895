#pragma once

// The Bullet objects behind `Physics`, for the physics sources only: no public header
// includes this one.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace eng {

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// Collider shapes whose bounds reach a little past them (see shapes.cpp).
std::unique_ptr<btCollisionShape> MakeSphereShape(float radius);
std::unique_ptr<btCollisionShape> MakeBoxShape(const btVector3& halfExtents);

/// What a Bullet object's user index says its user pointer is.
enum BulletOwner : int { kOwnerStaticGroup = 1, kOwnerBody = 2 };

/// Keeps pairs out of the broadphase unless each side's mask holds the other's layer and at
/// least one side is a dynamic body: static blocks lying side by side never form pairs.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
      return false;
    }
    auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
    auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
    return !(first->isStaticOrKinematicObject() && second->isStaticOrKinematicObject());
  }
};

/// Two colliders in a fixed order, the key of a touch.
using ColliderPair = std::pair<const Collider*, const Collider*>;

struct ColliderPairHash {
  std::size_t operator()(const ColliderPair& pair) const {
    auto first = reinterpret_cast<std::uintptr_t>(pair.first);
    auto second = reinterpret_cast<std::uintptr_t>(pair.second);
    return std::hash<std::uintptr_t>()(first * 31 + second);
  }
};

/// The static colliders that share a layer, a mask and the trigger switch, as the children of
/// one compound object. Bullet's per-step walks over its objects then meet one object for a
/// whole board of blocks instead of hundreds. The compound lives at the origin, so a child's
/// transform is its world pose; removing a child moves the last one into its place.
struct StaticGroup {
  StaticGroup(int layer, std::uint32_t mask, bool trigger) : layer(layer), mask(mask), trigger(trigger) {
    object.setCollisionShape(&shape);
    object.setUserPointer(this);
    object.setUserIndex(kOwnerStaticGroup);
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  }
  Collider* ChildAt(int index) const {
    bool inRange = index >= 0 && index < static_cast<int>(children.size());
    return inRange ? children[static_cast<std::size_t>(index)] : nullptr;
  }
  bool Matches(int otherLayer, std::uint32_t otherMask, bool otherTrigger) const {
    return layer == otherLayer && mask == otherMask && trigger == otherTrigger;
  }

  const int layer;
  const std::uint32_t mask;
  const bool trigger;
  btCompoundShape shape{true};
  btCollisionObject object;
  std::vector<Collider*> children;
  bool boundsStale = false;  // children came, went or moved since the bounds were last taken
};

/// A static collider and the version of its transform when it was last placed, side by side
/// so that looking for moved ones touches little memory.
struct StaticEntry {
  const Transform* transform;
  unsigned placedVersion;
  Collider* collider;
};

struct Physics::NewContact {
  Ref<Collider> first;
  Ref<Collider> second;
  Vec3 point;
  Vec3 normal;            // from the second toward the first
  Vec3 relativeVelocity;  // the first's velocity minus the second's
  float distanceSquared;  // between the two objects, to deliver the nearest first
};

struct Physics::World {
  World() {
    dynamics.setGravity(btVector3(0, -9.81f, 0));
    // Only bodies that move need their bounds updated in a step; static ones are placed
    // when their transform moves.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
  }

  /// Bullet keeps pools of 4 096 contacts and pairs by default, some 4 MiB; a few balls over a
  /// board touch a few dozen things at once, and past the pools it allocates as needed.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }

  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;
  /// The shape of a body without colliders, which touches nothing.
  btEmptyShape emptyShape;

  std::vector<RigidBody*> bodies;
  std::vector<StaticEntry> statics;
  std::vector<std::unique_ptr<StaticGroup>> groups;
  std::unordered_set<ColliderPair, ColliderPairHash> touching;
  std::unordered_set<ColliderPair, ColliderPairHash> touchingNow;
  std::vector<NewContact> newContacts;
};

}  // namespace eng
