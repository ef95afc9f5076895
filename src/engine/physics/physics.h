#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/ref.h"
#include "engine/subsystem.h"

namespace eng {

class Collider;
class RigidBody;
class SceneObject;
struct StaticGroup;

/// The nearest collider along a ray.
struct RaycastHit {
  Ref<SceneObject> object;
  Ref<Collider> collider;
  /// The body the collider moves with; empty for a static collider.
  Ref<RigidBody> body;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

/// Rigid-body simulation of the objects that carry a `RigidBody` or a `Collider`.
///
/// In each fixed step, after the fixed-step handlers, it takes the poses that code gave to
/// transforms, steps the world once by exactly that step, writes the dynamic bodies' poses
/// back, and then calls `OnContact` on the enabled components of both objects of every pair
/// of colliders that began touching in that step: one contact a pair, nearest pairs first.
/// Contacts are delivered after the step, so handlers may destroy objects, switch bodies
/// between kinematic and dynamic or push them. Components of objects that are being destroyed
/// hear nothing more. When drawing, dynamic bodies show the pose blended between the last two
/// steps (see `RigidBody`); add this subsystem before the one that draws. Static colliders
/// that share a layer, a mask and the trigger switch are one object to the simulation, so a
/// board of hundreds of blocks costs a step almost nothing until one of them moves.
class Physics : public Subsystem {
 public:
  Physics();
  ~Physics() override;

  /// Defaults to (0, -9.81, 0).
  const Vec3& gravity() const { return gravity_; }
  void SetGravity(const Vec3& gravity);

  /// The nearest non-trigger collider on a layer in `layerMask` that the ray from `origin`
  /// along `direction` meets within `maxDistance`, or nothing.
  std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                    std::uint32_t layerMask = kAllLayers);

  std::size_t bodyCount() const;
  std::size_t staticColliderCount() const;

  void BeginFrame() override;
  void FixedStep(float step) override;
  void Draw() override;

 private:
  friend class RigidBody;
  friend class Collider;
  struct World;
  struct NewContact;

  void AddBody(RigidBody& body);
  void RemoveBody(RigidBody& body);
  void AddStatic(Collider& collider);
  void RemoveStatic(Collider& collider);
  /// Places a static collider where its transform now is.
  void PlaceStatic(Collider& collider);
  /// After the last child of a group took the place of a removed one, makes the points that
  /// Bullet keeps for pairs it does not look at again (sleeping ones) say so as well.
  void RenumberPoints(const StaticGroup& group, int removed, int moved);
  /// Forgets that the collider touches anything, so that its next touch is new.
  void ForgetTouches(const Collider& collider);
  void WakeBodiesNear(const Vec3& min, const Vec3& max);
  /// Brings moved transforms into the world.
  void TakeMovedTransforms();
  void FindNewContacts();
  void DeliverContacts();

  Vec3 gravity_{0, -9.81f, 0};
  std::unique_ptr<World> world_;
};

}  // namespace eng
