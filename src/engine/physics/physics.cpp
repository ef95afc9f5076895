/*
 * Runs the Bullet world in fixed steps and keeps its objects in line with the scene. Moved
 * transforms are taken in before a step or raycast; after a step the bodies read their results and
 * contacts go out last. Static colliders are children of shared compounds, so each one's stored
 * indices must match both its group and the list of statics. Lists are shortened by moving the
 * last entry into the gap, and changes to static geometry wake the sleeping bodies nearby.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace eng {
namespace {

/// Removes by moving the last entry into the gap; `indexOf` gives an entry's index slot.
template <typename Entry, typename IndexOf>
void RemoveAt(std::vector<Entry>& list, int index, const IndexOf& indexOf) {
  // Taking index 1 from A, B, C, D leaves A, D, C and sets D's slot to 1. Removing the last entry
  // writes its own index back to it, so callers set the removed one's slot to -1 only afterwards.
  list[static_cast<std::size_t>(index)] = list.back();
  indexOf(list[static_cast<std::size_t>(index)]) = index;
  list.pop_back();
}

/// The nearest hit that is neither a trigger nor off the asked layers, and which child of a
/// compound shape it hit.
struct ClosestSolidHit : btCollisionWorld::ClosestRayResultCallback {
  ClosestSolidHit(const btVector3& from, const btVector3& to, std::uint32_t layers)
      : ClosestRayResultCallback(from, to), layers(layers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // Only the hit object's layer counts; its own mask plays no part in a raycast.
    if (!(static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & layers)) return false;
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->hasContactResponse();
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // For a compound, Bullet passes the child's index as the triangle index. It reports only hits
    // nearer than the closest so far, so the last index stored belongs to the nearest hit.
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  std::uint32_t layers;
  int childIndex = -1;
};

/// An axis-aligned box in world space.
struct Bounds {
  Vec3 min;
  Vec3 max;
};

btTransform StaticPose(const Collider& collider) {
  const Transform& at = collider.transform();
  Quat rotation = at.rotation();
  // The centre is in object space, so it is scaled, then rotated, then moved: centre (1, 0, 0) at
  // scale 2 on an unrotated object at (5, 0, 0) lands at (7, 0, 0).
  return btTransform(ToBullet(rotation), ToBullet(at.position() + rotation * (collider.center() * at.lossyScale())));
}

Bounds ChildBounds(const StaticGroup& group, int index) {
  btVector3 min, max;
  // The group's object sits at the origin, so these bounds are already in world space.
  group.shape.getChildShape(index)->getAabb(group.shape.getChildTransform(index), min, max);
  return {FromBullet(min), FromBullet(max)};
}

}  // namespace

Physics::Physics() : world_(std::make_unique<World>()) {}

// Defined here because destroying the unique_ptr needs the complete World type.
Physics::~Physics() = default;

void Physics::SetGravity(const Vec3& gravity) {
  gravity_ = gravity;
  world_->dynamics.setGravity(ToBullet(gravity));
  // Bullet does not move sleeping bodies, so without this they would ignore the new gravity.
  for (RigidBody* body : world_->bodies) body->WakeUp();
}

std::size_t Physics::bodyCount() const { return world_->bodies.size(); }
std::size_t Physics::staticColliderCount() const { return world_->statics.size(); }

void Physics::BeginFrame() {
  for (RigidBody* body : world_->bodies) body->ShowSimulated();
}

void Physics::FixedStep(float step) {
  TakeMovedTransforms();
  for (RigidBody* body : world_->bodies) body->BeforeStep();
  // One step of exactly `step`: with no sub-steps Bullet takes the time as it is given.
  world_->dynamics.stepSimulation(step, 0);
  for (RigidBody* body : world_->bodies) body->AfterStep();
  FindNewContacts();
  // Runs after the loops over the bodies have ended, since handlers may add or remove bodies and
  // so change that list.
  DeliverContacts();
}

void Physics::Draw() {
  float fraction = Engine::Current().time().fixedStepFraction();
  for (RigidBody* body : world_->bodies) body->ShowBlended(fraction);
}

void Physics::TakeMovedTransforms() {
  for (StaticEntry& entry : world_->statics) {
    // PlaceStatic records the new version and neither adds nor removes entries, so the loop stays
    // valid and an unmoved collider costs one comparison.
    if (entry.transform->version() != entry.placedVersion) PlaceStatic(*entry.collider);
  }
  // Once for all the changes, however many blocks came, went or moved.
  for (auto& group : world_->groups) {
    // An empty group's object is not in the Bullet world, so it has no broadphase bounds to
    // update.
    if (!group->boundsStale || group->children.empty()) continue;
    group->shape.recalculateLocalAabb();
    world_->dynamics.updateSingleAabb(&group->object);
    group->boundsStale = false;
  }
  for (RigidBody* body : world_->bodies) body->TakeTransformIfMoved();
}

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           std::uint32_t layerMask) {
  float length = glm::length(direction);
  // Written as negated comparisons so that NaN is rejected too; an infinite distance would give
  // the ray no usable end point.
  if (!(length > 1e-6f) || !(maxDistance > 0) || !std::isfinite(maxDistance)) return std::nullopt;
  // Code may have moved transforms since the last step, and the ray has to meet them where they
  // are now.
  TakeMovedTransforms();
  btVector3 from = ToBullet(origin);
  btVector3 to = ToBullet(origin + direction / length * maxDistance);
  ClosestSolidHit hit(from, to, layerMask);
  world_->dynamics.rayTest(from, to, hit);
  if (!hit.hasHit()) return std::nullopt;

  Collider* collider = nullptr;
  RigidBody* body = nullptr;
  // The user index tells which type the user pointer holds, so it must be read before the cast.
  if (hit.m_collisionObject->getUserIndex() == kOwnerBody) {
    body = static_cast<RigidBody*>(hit.m_collisionObject->getUserPointer());
    collider = body->ColliderAt(hit.childIndex);
  } else {
    collider = static_cast<const StaticGroup*>(hit.m_collisionObject->getUserPointer())->ChildAt(hit.childIndex);
  }
  if (!collider) return std::nullopt;
  RaycastHit result;
  result.object = &collider->object();
  result.collider = collider;
  result.body = body;
  result.point = FromBullet(hit.m_hitPointWorld);
  result.normal = glm::normalize(FromBullet(hit.m_hitNormalWorld));
  // The direction was normalised, so the fraction scales straight to a distance: 0.5 of a 10-unit
  // ray is 5.
  result.distance = hit.m_closestHitFraction * maxDistance;
  return result;
}

void Physics::AddBody(RigidBody& body) {
  // The layer becomes a single bit, 3 giving 8, to be tested against the other side's mask.
  world_->dynamics.addRigidBody(body.body_.get(), static_cast<int>(LayerBit(body.layer_)),
                                static_cast<int>(body.mask_));
  body.bodyIndex_ = static_cast<int>(world_->bodies.size());
  world_->bodies.push_back(&body);
}

void Physics::RemoveBody(RigidBody& body) {
  // A negative index means the body is not in the list, so a second removal does nothing.
  if (body.bodyIndex_ < 0) return;
  world_->dynamics.removeRigidBody(body.body_.get());
  RemoveAt(world_->bodies, body.bodyIndex_, [](RigidBody* entry) -> int& { return entry->bodyIndex_; });
  body.bodyIndex_ = -1;
}

void Physics::AddStatic(Collider& collider) {
  auto& groups = world_->groups;
  auto it = std::find_if(groups.begin(), groups.end(), [&](auto& group) {
    return group->Matches(collider.layer_, collider.mask_, collider.trigger_);
  });
  if (it == groups.end()) {
    it = groups.insert(groups.end(), std::make_unique<StaticGroup>(collider.layer_, collider.mask_, collider.trigger_));
  }
  StaticGroup& group = **it;
  const Transform& at = collider.transform();
  // Must come before the shape joins the compound, which takes in the child's bounds as it is
  // added.
  collider.ApplyScale(at.lossyScale());
  collider.group_ = &group;
  collider.childIndex_ = static_cast<int>(group.children.size());
  group.children.push_back(&collider);
  // The compound does not own the shape; the collider does. Children are appended to both lists
  // together, so childIndex_ fits either.
  group.shape.addChildShape(StaticPose(collider), collider.shape_.get());
  // The object enters the world with its first child, once the compound has bounds to register.
  if (group.children.size() == 1) {
    world_->dynamics.addCollisionObject(&group.object, static_cast<int>(LayerBit(group.layer)),
                                        static_cast<int>(group.mask));
    // Asleep, the group is left out of the per-step bounds update.
    group.object.forceActivationState(ISLAND_SLEEPING);
  }
  group.boundsStale = true;
  collider.staticIndex_ = static_cast<int>(world_->statics.size());
  world_->statics.push_back(StaticEntry{&at, at.version(), &collider});
  Bounds bounds = ChildBounds(group, collider.childIndex_);
  WakeBodiesNear(bounds.min, bounds.max);
}

void Physics::RemoveStatic(Collider& collider) {
  StaticGroup& group = *collider.group_;
  int index = collider.childIndex_;
  // Read before the removal, after which this index belongs to another child or to none.
  Bounds bounds = ChildBounds(group, index);
  int last = static_cast<int>(group.children.size()) - 1;
  group.shape.removeChildShapeByIndex(index);  // moves the last child into the gap, as below
  RemoveAt(group.children, index, [](Collider* child) -> int& { return child->childIndex_; });
  // With five children and index 1 removed, child 4 is now child 1, and stored contact points must
  // follow.
  RenumberPoints(group, index, last);
  // The emptied group stays in the list, where AddStatic can find it again for the same settings.
  if (group.children.empty()) world_->dynamics.removeCollisionObject(&group.object);
  group.boundsStale = true;
  RemoveAt(world_->statics, collider.staticIndex_,
           [](StaticEntry& entry) -> int& { return entry.collider->staticIndex_; });
  collider.group_ = nullptr;
  collider.childIndex_ = -1;
  collider.staticIndex_ = -1;
  WakeBodiesNear(bounds.min, bounds.max);
}

void Physics::PlaceStatic(Collider& collider) {
  StaticGroup& group = *collider.group_;
  const Transform& at = collider.transform();
  // Has to be taken before the scale or pose changes, or the old place would be lost.
  Bounds before = ChildBounds(group, collider.childIndex_);
  if (at.lossyScale() != collider.scale_) collider.ApplyScale(at.lossyScale());
  // Passing false puts off recomputing the compound's bounds; TakeMovedTransforms does it once for
  // the whole group.
  group.shape.updateChildTransform(collider.childIndex_, StaticPose(collider), false);
  group.boundsStale = true;
  // One box spans both places: a block moved from x 0..1 to 5..6 also wakes sleepers in between.
  Bounds after = ChildBounds(group, collider.childIndex_);
  world_->statics[static_cast<std::size_t>(collider.staticIndex_)].placedVersion = at.version();
  // Whatever slept on it, at the old place or the new one, has to look again.
  WakeBodiesNear(glm::min(before.min, after.min), glm::max(before.max, after.max));
}

void Physics::RenumberPoints(const StaticGroup& group, int removed, int moved) {
  for (int i = 0; i < world_->dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold& manifold = *world_->dispatcher.getManifoldByIndexInternal(i);
    // The group can be on either side of a manifold, and that side decides which of a point's two
    // indices names its child.
    bool groupFirst = manifold.getBody0() == &group.object;
    if (!groupFirst && manifold.getBody1() != &group.object) continue;
    // Runs backwards because Bullet fills a removed point's place with the last one, which has
    // then been looked at already.
    for (int p = manifold.getNumContacts() - 1; p >= 0; --p) {
      btManifoldPoint& point = manifold.getContactPoint(p);
      int& index = groupFirst ? point.m_index0 : point.m_index1;
      // Tested first so that, when the removed child was itself the last, its points are dropped
      // and not renumbered.
      if (index == removed) {
        manifold.removeContactPoint(p);
      } else if (index == moved) {
        index = removed;
      }
    }
  }
}

void Physics::WakeBodiesNear(const Vec3& min, const Vec3& max) {
  // Resting bodies may sit a little apart from their support: a gap of 0.03 still counts as near,
  // one of 0.1 does not.
  constexpr float kReach = 0.05f;
  btVector3 low = ToBullet(min - Vec3(kReach));
  btVector3 high = ToBullet(max + Vec3(kReach));
  for (RigidBody* body : world_->bodies) {
    if (!body->sleeping()) continue;
    btVector3 bodyMin, bodyMax;
    body->body_->getAabb(bodyMin, bodyMax);
    if (TestAabbAgainstAabb2(low, high, bodyMin, bodyMax)) body->WakeUp();
  }
}

void Physics::ForgetTouches(const Collider& collider) {
  // The pairs hold bare addresses, so one left behind could make a later collider at the same
  // address seem to be touching already.
  std::erase_if(world_->touching,
                [&](const ColliderPair& pair) { return pair.first == &collider || pair.second == &collider; });
}

}  // namespace eng
