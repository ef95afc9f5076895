// Finding the touches that began in a step, and telling both objects of each.

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace eng {
namespace {

/// The points of one manifold that belong to one pair of colliders (a compound body can
/// touch with several of its colliders at once).
struct TouchPoints {
  // first lies on the manifold's body 0 and second on its body 1, so the normals added up for a
  // pair run the same way round, from second towards first.
  Collider* first;
  Collider* second;
  Vec3 pointSum{0};
  Vec3 normalSum{0};
  // At least 1 once an entry is stored, as an entry is made only for a point being added; the
  // average later divides by it.
  int count = 0;
};

template <typename ColliderOf>
void Gather(const btPersistentManifold& manifold, const ColliderOf& colliderOf, std::vector<TouchPoints>& touches) {
  touches.clear();
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    if (point.getDistance() > manifold.getContactBreakingThreshold()) continue;  // near, not touching
    Collider* first = colliderOf(*manifold.getBody0(), point.m_index0);
    Collider* second = colliderOf(*manifold.getBody1(), point.m_index1);
    if (!first || !second) continue;
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const TouchPoints& t) { return t.first == first && t.second == second; });
    if (it == touches.end()) it = touches.insert(touches.end(), TouchPoints{first, second});
    it->pointSum += (FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f;
    it->normalSum += FromBullet(point.m_normalWorldOnB);
    ++it->count;
  }
}

// The values are given as the receiver sees them: the normal points from other towards receiver,
// and the velocity is the receiver's minus other's.
void Tell(Collider& receiver, Collider& other, const Vec3& point, const Vec3& normal, const Vec3& relativeVelocity) {
  SceneObject& object = receiver.object();
  if (object.destroying()) return;
  Contact contact{&other.object(), &receiver, &other, point, normal, relativeVelocity};
  // Handlers may add or remove components: call the ones there now that are still alive.
  std::vector<Ref<Component>> components(object.components().size());
  std::transform(object.components().begin(), object.components().end(), components.begin(),
                 [](const std::unique_ptr<Component>& c) { return Ref<Component>(c.get()); });
  for (auto& ref : components) {
    Component* component = ref.Get();
    // Checked anew before each call, because an earlier handler may have destroyed or disabled
    // this component or begun destroying the object.
    if (!component || !component->activeAndEnabled() || object.destroying()) continue;
    object.engine().RunHandler(*component, "OnContact", [&] { component->OnContact(contact); });
  }
}

}  // namespace

void Physics::FindNewContacts() {
  World& world = *world_;
  world.touchingNow.clear();
  world.newContacts.clear();
  std::vector<TouchPoints> touches;
  auto colliderOf = [](const btCollisionObject& object, int childIndex) -> Collider* {
    if (object.getUserIndex() == kOwnerBody)
      return static_cast<RigidBody*>(object.getUserPointer())->ColliderAt(childIndex);
    return static_cast<const StaticGroup*>(object.getUserPointer())->ChildAt(childIndex);
  };
  auto velocityOf = [](const Collider& collider) {
    RigidBody* body = collider.body();
    // The solver changes velocities during a step, so the one saved beforehand gives the speed of
    // the impact. A collider without a body counts as standing still.
    return body ? body->velocityBeforeStep_ : Vec3(0);
  };
  for (int i = 0; i < world.dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *world.dispatcher.getManifoldByIndexInternal(i);
    Gather(manifold, colliderOf, touches);  // an empty manifold is no touch
    for (const TouchPoints& touch : touches) {
      // Ordered by address, so that a pair has the same key whichever body Bullet lists first.
      ColliderPair key = std::minmax<const Collider*>(touch.first, touch.second);
      // The insert comes first so that a lasting touch is also recorded for the next comparison. A
      // pair already met in another manifold, or touching last step, is not new.
      if (!world.touchingNow.insert(key).second || world.touching.contains(key)) continue;
      Vec3 relative = velocityOf(*touch.first) - velocityOf(*touch.second);
      Vec3 between = touch.first->transform().position() - touch.second->transform().position();
      float normalLength = glm::length(touch.normalSum);
      // Opposing normals can cancel out, (0, 1, 0) plus (0, -1, 0) giving zero, and dividing by
      // that length would yield NaN.
      Vec3 normal = normalLength > 1e-6f ? touch.normalSum / normalLength : Vec3(0, 1, 0);
      world.newContacts.push_back(NewContact{touch.first, touch.second,
                                             touch.pointSum / static_cast<float>(touch.count), normal, relative,
                                             glm::dot(between, between)});
    }
  }
  // A pair that parted is missing from the new set, so it counts as new when it meets again.
  std::swap(world.touching, world.touchingNow);
  // Pairs whose positions are closest are told first; equal distances keep the manifold order.
  std::stable_sort(world.newContacts.begin(), world.newContacts.end(),
                   [](const NewContact& a, const NewContact& b) { return a.distanceSquared < b.distanceSquared; });
}

void Physics::DeliverContacts() {
  // Handlers may add bodies and so start new contacts; those wait for the next step.
  auto contacts = std::exchange(world_->newContacts, {});
  for (const NewContact& contact : contacts) {
    if (Collider* first = contact.first.Get(); first && contact.second) {
      Tell(*first, *contact.second, contact.point, contact.normal, contact.relativeVelocity);
    }
    // Both ends are looked up again, as the handlers just run may have destroyed either collider.
    if (Collider* second = contact.second.Get(); second && contact.first) {
      Tell(*second, *contact.first, contact.point, -contact.normal, -contact.relativeVelocity);
    }
  }
}

}  // namespace eng
