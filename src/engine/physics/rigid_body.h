#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

class btCollisionShape;
class btRigidBody;

namespace eng {

class Collider;
class Physics;

/// How `RigidBody::AddForce` acts: a force over the next step (mass-dependent), an impulse
/// that changes the velocity at once by impulse / mass, or a change of velocity whatever the
/// mass.
enum class ForceMode { Force, Impulse, VelocityChange };

/// Makes its object a simulated body, shaped by the colliders on the same object.
///
/// A dynamic body is moved by the simulation, which writes its pose (position and rotation,
/// never scale) to the transform after each fixed step; a kinematic one follows its
/// transform and pushes dynamic bodies aside without being pushed. Contacts need at least one
/// dynamic body: kinematic and static things do not report touching each other.
///
/// The transform and the simulation: code that sets the transform of a dynamic body (or of
/// anything above it) moves the body there at the next step or raycast, keeping its velocity:
/// a teleport, and drawing starts afresh from there instead of blending from the old place.
/// Fixed-step, frame and late handlers always see the pose of the last step. Only from
/// drawing until the next frame begins does the transform show the pose blended between the
/// last two steps, so that motion looks smooth at any frame rate (it trails the simulation by
/// less than a step); code that moves the transform in that window (end-of-frame waits) still
/// teleports the body. A dynamic body should have no body above it in the hierarchy.
///
/// A body that has rested for two seconds sleeps and costs nothing; setting its velocity,
/// adding a force, moving it, or moving or removing a collider it lies on wakes it.
/// Motion calls on a body that is not in the world (disabled or inactive) do nothing.
class RigidBody : public Component {
 public:
  explicit RigidBody(float mass = 1);
  ~RigidBody() override;
  void OnEnable() override;
  void OnDisable() override;

  // Settings. Each takes effect at once; set before the body is enabled, it waits for it.
  float mass() const { return mass_; }
  /// Mass in kilograms; must be positive.
  void SetMass(float mass);
  bool kinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  /// Damping in [0, 1]: each second keeps (1 - damping) of the velocity. Both default to 0.
  float linearDamping() const { return linearDamping_; }
  float angularDamping() const { return angularDamping_; }
  void SetDamping(float linear, float angular);
  /// A body with frozen rotation never turns, whatever hits it.
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  /// Layer (0 to 31) and mask: two things touch only when each one's mask holds the other's
  /// layer. A ball that should meet blocks only has a mask of `LayerBit(blockLayer)`.
  int layer() const { return layer_; }
  void SetLayer(int layer);
  std::uint32_t collisionMask() const { return mask_; }
  void SetCollisionMask(std::uint32_t mask);

  // Motion, in world units per second (angular: radians per second about each world axis).
  /// A kinematic body's velocity is the one its last move gave it.
  Vec3 velocity() const;
  void SetVelocity(const Vec3& velocity);
  Vec3 angularVelocity() const;
  void SetAngularVelocity(const Vec3& velocity);
  /// Ignored by kinematic bodies.
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  bool sleeping() const;
  void WakeUp();

 private:
  friend class Physics;
  friend class Collider;
  bool inWorld() const { return body_ != nullptr; }
  void Attach(Collider& collider);
  void Detach(Collider& collider);
  /// Leaves the world, rebuilds the shape and the mass from the colliders and settings, and
  /// joins again.
  void Refresh();
  btCollisionShape& BuildShape();
  void ApplySettings();
  /// Takes the transform's pose when code moved it since the body last wrote it.
  void TakeTransformIfMoved();
  void TakePose(const Vec3& position, const Quat& rotation);
  void WritePose(const Vec3& position, const Quat& rotation);
  /// Called by the physics around each step and drawing.
  void BeforeStep();
  void AfterStep();
  void ShowBlended(float fraction);
  void ShowSimulated();
  Collider* ColliderAt(int childIndex) const;

  float mass_;
  bool kinematic_ = false;
  bool useGravity_ = true;
  bool freezeRotation_ = false;
  float linearDamping_ = 0;
  float angularDamping_ = 0;
  int layer_ = 0;
  std::uint32_t mask_ = kAllLayers;

  Physics* physics_ = nullptr;
  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCollisionShape> compound_;
  std::vector<Collider*> colliders_;
  int bodyIndex_ = -1;  // place in the physics' list of bodies
  Vec3 scale_{1};
  // The poses of the last two steps, for drawing in between.
  Vec3 previousPosition_{0};
  Vec3 currentPosition_{0};
  Quat previousRotation_{1, 0, 0, 0};
  Quat currentRotation_{1, 0, 0, 0};
  unsigned writtenVersion_ = 0;  // the transform's version right after the body last wrote it
  bool showsBlend_ = false;
  Vec3 velocityBeforeStep_{0};
};

}  // namespace eng
