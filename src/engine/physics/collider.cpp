/*
 * Moves a collider in and out of the physics world and rebuilds it there when a setting changes.
 * Owning a shape is what marks it as in the world: OnEnable builds one, then hands the collider to
 * a body or to a static group, and OnDisable undoes this in reverse. The setters store their value
 * and go through Refresh, which does nothing outside the world, so the value then waits for the
 * next OnEnable.
 */
#include "engine/physics/collider.h"

#include <stdexcept>

#include <glm/gtx/component_wise.hpp>

#include "engine/engine.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/rigid_body.h"

namespace eng {
namespace {

float LargestAxis(const Vec3& v) { return glm::compMax(glm::abs(v)); }

/// Bullet divides by the old scale when it rescales a shape, so no axis may reach zero.
Vec3 UsableScale(const Vec3& v) { return glm::max(v, Vec3(1e-4f)); }

}  // namespace

Collider::Collider(Shape shape, const Vec3& size, const Vec3& center) : kind_(shape), size_(size), center_(center) {}

Collider::~Collider() {
  // Normally the disable handler has left the world already.
  if (inWorld()) OnDisable();
}

SphereCollider::SphereCollider(float radius, const Vec3& center) : Collider(Shape::Sphere, Vec3(radius), center) {}

BoxCollider::BoxCollider(const Vec3& size, const Vec3& center) : Collider(Shape::Box, size, center) {}

void Collider::OnEnable() {
  physics_ = &engine().Get<Physics>();
  BuildShape();
  RigidBody* body = object().GetComponent<RigidBody>();
  if (body && body->inWorld()) {
    body->Attach(*this);
  } else {
    JoinAsStatic();
  }
}

void Collider::OnDisable() {
  if (!inWorld()) return;
  if (body_) {
    body_->Detach(*this);
  } else {
    LeaveStatic();
  }
  physics_->ForgetTouches(*this);
  // The shape goes last: a static group's compound holds a bare pointer to it, and RemoveStatic
  // still reads its bounds.
  shape_.reset();
}

void Collider::Refresh() {
  if (!inWorld()) return;
  // Kept in a local so that the collider rejoins the same body whatever Detach does to body_.
  RigidBody* body = body_;
  if (body) {
    body->Detach(*this);
  } else {
    LeaveStatic();
  }
  // Replacing the shape frees the old one, so the collider must have left first. Unlike OnDisable,
  // this keeps the recorded touches.
  BuildShape();
  if (body) {
    body->Attach(*this);
  } else {
    JoinAsStatic();
  }
}

void Collider::SetCenter(const Vec3& center) {
  center_ = center;
  Refresh();
}

void Collider::SetTrigger(bool trigger) {
  trigger_ = trigger;
  Refresh();
}

void Collider::SetLayer(int layer) {
  // Throws before anything changes, so a bad layer leaves the collider as it was.
  CheckLayer(layer);
  layer_ = layer;
  Refresh();
}

void Collider::SetCollisionMask(std::uint32_t mask) {
  mask_ = mask;
  Refresh();
}

void Collider::Resize(const Vec3& size) {
  size_ = size;
  Refresh();
}

void Collider::BuildShape() {
  if (kind_ == Shape::Sphere) {
    shape_ = MakeSphereShape(size_.x);
  } else {
    // Bullet boxes take half extents: a side of 2 becomes 1.
    shape_ = MakeBoxShape(ToBullet(size_ * 0.5f));
  }
  scale_ = Vec3(1);
}

void Collider::ApplyScale(const Vec3& scale) {
  // Keeps the scale as given, not the adjusted one, because PlaceStatic compares it with the
  // transform's. A sphere scaled by (1, -3, 2) grows by 3.
  scale_ = scale;
  Vec3 shapeScale = kind_ == Shape::Sphere ? Vec3(LargestAxis(scale)) : glm::abs(scale);
  shape_->setLocalScaling(ToBullet(UsableScale(shapeScale)));
}

void Collider::JoinAsStatic() { physics_->AddStatic(*this); }

void Collider::LeaveStatic() {
  if (group_) physics_->RemoveStatic(*this);
}

}  // namespace eng
