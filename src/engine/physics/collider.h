#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

class btCollisionShape;

namespace eng {

class Physics;
class RigidBody;
struct StaticGroup;

/// The solid shape of an object. On an object that has a `RigidBody` it moves with the body;
/// on one without, it is static: it stays where its transform puts it and costs nothing in a
/// step, and only when code moves or rescales the transform is it placed anew (at the next
/// step or raycast). Sizes are in the object's own units and follow its scale; a sphere takes
/// the largest axis of the scale. Settings may change at any time and take effect at once.
class Collider : public Component {
 public:
  ~Collider() override;
  void OnEnable() override;
  void OnDisable() override;

  /// The shape's centre in the object's own space.
  const Vec3& center() const { return center_; }
  void SetCenter(const Vec3& center);
  /// A trigger reports contacts but pushes nothing, and raycasts pass through it. On a body
  /// one trigger collider makes the whole body a trigger.
  bool trigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  /// Layer (0 to 31) and mask of a static collider: two things touch only when each one's
  /// mask holds the other's layer. The colliders of a body use the body's layer and mask.
  int layer() const { return layer_; }
  void SetLayer(int layer);
  std::uint32_t collisionMask() const { return mask_; }
  void SetCollisionMask(std::uint32_t mask);

  /// The body it moves with, or null when it is static or not in the world.
  RigidBody* body() const { return body_; }

 protected:
  enum class Shape { Sphere, Box };
  /// For a sphere, `size.x` is the radius; for a box, `size` is the length of each side.
  Collider(Shape shape, const Vec3& size, const Vec3& center);
  const Vec3& size() const { return size_; }
  void Resize(const Vec3& size);

 private:
  friend class Physics;
  friend class RigidBody;
  bool inWorld() const { return shape_ != nullptr; }
  /// Leaves the world and joins it again, so that a changed setting applies.
  void Refresh();
  void BuildShape();
  /// Scales the shape by the object's scale.
  void ApplyScale(const Vec3& scale);
  void JoinAsStatic();
  void LeaveStatic();

  Shape kind_;
  Vec3 size_;
  Vec3 center_;
  bool trigger_ = false;
  int layer_ = 0;
  std::uint32_t mask_ = kAllLayers;

  Physics* physics_ = nullptr;
  RigidBody* body_ = nullptr;
  std::unique_ptr<btCollisionShape> shape_;
  // A static collider is one child of the compound of its group.
  StaticGroup* group_ = nullptr;
  int childIndex_ = -1;
  int staticIndex_ = -1;  // place in the physics' list of static colliders
  Vec3 scale_{1};
};

/// A ball: a radius about the centre.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, const Vec3& center = Vec3(0));
  float radius() const { return size().x; }
  void SetRadius(float radius) { Resize(Vec3(radius)); }
};

/// A box aligned with the object's axes: the length of each side, about the centre.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(const Vec3& size = Vec3(1), const Vec3& center = Vec3(0));
  const Vec3& size() const { return Collider::size(); }
  void SetSize(const Vec3& size) { Resize(size); }
};

}  // namespace eng
