/*
 * Keeps a Bullet body in step with an object's transform and colliders. Changes to settings or
 * colliders pass through Refresh, which takes the body out of the world, rebuilds it and adds it
 * again. The transform's version number tells who moved last: WritePose records it after the
 * body's own writes, so a different number means other code set the pose and TakePose must carry
 * it into the simulation. AfterStep keeps the last two poses, which ShowBlended mixes for drawing
 * until ShowSimulated puts the newer one back.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"

namespace eng {
namespace {

void CheckMass(float mass) {
  // Written as a negation so that NaN, which fails every ordering test, is rejected too.
  if (!(mass > 0)) throw std::invalid_argument("a body's mass must be positive");
}

}  // namespace

RigidBody::RigidBody(float mass) : mass_(mass) { CheckMass(mass); }

RigidBody::~RigidBody() {
  // Normally the disable handler has left the world already.
  if (inWorld()) OnDisable();
}

void RigidBody::OnEnable() {
  physics_ = &engine().Get<Physics>();
  // No motion state is passed, so Bullet does not write the transform itself; AfterStep does. The
  // empty shape only holds the place until Refresh picks one.
  body_ = std::make_unique<btRigidBody>(
      btRigidBody::btRigidBodyConstructionInfo(mass_, nullptr, &physics_->world_->emptyShape));
  body_->setUserPointer(this);
  body_->setUserIndex(kOwnerBody);
  TakePose(transform().position(), transform().rotation());
  for (Collider* collider : object().GetComponents<Collider>()) {
    if (!collider->inWorld() || collider->body_) continue;
    collider->LeaveStatic();
    collider->body_ = this;
    colliders_.push_back(collider);
  }
  Refresh();
}

void RigidBody::OnDisable() {
  if (!inWorld()) return;
  physics_->RemoveBody(*this);
  for (Collider* collider : std::exchange(colliders_, {})) {
    collider->body_ = nullptr;
    physics_->ForgetTouches(*collider);
    // A collider that stays without its body becomes static.
    if (collider->activeAndEnabled() && !collider->object().destroying()) collider->JoinAsStatic();
  }
  body_.reset();
  compound_.reset();
}

void RigidBody::Attach(Collider& collider) {
  collider.body_ = this;
  colliders_.push_back(&collider);
  Refresh();
}

void RigidBody::Detach(Collider& collider) {
  collider.body_ = nullptr;
  std::erase(colliders_, &collider);
  Refresh();
}

// The body must be out of the world while its parts change: BuildShape frees the old compound,
// which the body still points to until the new shape is set. ApplySettings follows, as it computes
// the inertia from that shape.
void RigidBody::Refresh() {
  if (!inWorld()) return;
  physics_->RemoveBody(*this);
  // An unchanged version keeps the simulated pose. While a blended pose is on show, taking the
  // transform would set the body back.
  if (transform().version() != writtenVersion_) TakePose(transform().position(), transform().rotation());
  body_->setCollisionShape(&BuildShape());
  ApplySettings();
  // A kinematic body's velocity comes from how far it moved since the last step; start afresh.
  body_->setInterpolationWorldTransform(body_->getWorldTransform());
  physics_->AddBody(*this);
}

btCollisionShape& RigidBody::BuildShape() {
  scale_ = transform().lossyScale();
  for (Collider* collider : colliders_) collider->ApplyScale(scale_);
  compound_.reset();
  if (colliders_.empty()) return physics_->world_->emptyShape;
  // A lone centred shape needs no compound; ColliderAt then ignores the index and returns the
  // front collider.
  if (colliders_.size() == 1 && colliders_.front()->center() == Vec3(0)) return *colliders_.front()->shape_;
  auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(colliders_.size()));
  for (Collider* collider : colliders_) {
    // Only the offset is scaled here, after ApplyScale has seen to the collider: centre (0, 1, 0)
    // at scale 2 sits at (0, 2, 0). Children are added in the order of colliders_, because
    // ColliderAt uses the child index to look there.
    btTransform offset(btQuaternion::getIdentity(), ToBullet(collider->center() * scale_));
    compound->addChildShape(offset, collider->shape_.get());
  }
  compound_ = std::move(compound);
  return *compound_;
}

void RigidBody::ApplySettings() {
  btRigidBody& body = *body_;
  int flags =
      body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                   btCollisionObject::CF_NO_CONTACT_RESPONSE);
  // Bullet keeps this flag per object, so one trigger collider turns off the response of the whole
  // body.
  if (std::any_of(colliders_.begin(), colliders_.end(), [](Collider* c) { return c->trigger(); })) {
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  }
  if (kinematic_) {
    body.setMassProps(0, btVector3(0, 0, 0));
    // Set after the mass, because setMassProps marks a body of zero mass as static.
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    btVector3 inertia(0, 0, 0);
    if (!colliders_.empty()) body.getCollisionShape()->calculateLocalInertia(mass_, inertia);
    body.setMassProps(mass_, inertia);
    body.setCollisionFlags(flags);
    // setActivationState would not lift the DISABLE_DEACTIVATION left from a kinematic spell;
    // forcing does.
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
  body.setAngularFactor(freezeRotation_ ? 0 : 1);
  if (freezeRotation_) body.setAngularVelocity(btVector3(0, 0, 0));
  body.setDamping(linearDamping_, angularDamping_);
  // Without this flag Bullet would give the body the world's gravity again when it is added.
  body.setFlags(useGravity_ ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setGravity(useGravity_ ? ToBullet(physics_->gravity()) : btVector3(0, 0, 0));
  body.updateInertiaTensor();
}

void RigidBody::SetMass(float mass) {
  CheckMass(mass);
  mass_ = mass;
  Refresh();
}

void RigidBody::SetKinematic(bool kinematic) {
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  Refresh();
}

void RigidBody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  Refresh();
}

void RigidBody::SetDamping(float linear, float angular) {
  linearDamping_ = std::clamp(linear, 0.0f, 1.0f);
  angularDamping_ = std::clamp(angular, 0.0f, 1.0f);
  Refresh();
}

void RigidBody::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  Refresh();
}

void RigidBody::SetLayer(int layer) {
  CheckLayer(layer);
  layer_ = layer;
  Refresh();
}

void RigidBody::SetCollisionMask(std::uint32_t mask) {
  mask_ = mask;
  Refresh();
}

Vec3 RigidBody::velocity() const { return body_ ? FromBullet(body_->getLinearVelocity()) : Vec3(0); }

void RigidBody::SetVelocity(const Vec3& velocity) {
  if (!body_) return;
  body_->setLinearVelocity(ToBullet(velocity));
  WakeUp();
}

Vec3 RigidBody::angularVelocity() const { return body_ ? FromBullet(body_->getAngularVelocity()) : Vec3(0); }

void RigidBody::SetAngularVelocity(const Vec3& velocity) {
  if (!body_) return;
  body_->setAngularVelocity(ToBullet(velocity) * body_->getAngularFactor());
  WakeUp();
}

// An impulse of 5 on a mass of 10 changes the velocity by 0.5, a velocity change of 5 by the full
// 5. Waking comes first because a sleeping body is not integrated.
void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
  if (!body_ || kinematic_) return;
  WakeUp();
  switch (mode) {
    case ForceMode::Force:
      body_->applyCentralForce(ToBullet(force));  // Bullet clears forces after each step
      break;
    case ForceMode::Impulse: body_->applyCentralImpulse(ToBullet(force)); break;
    case ForceMode::VelocityChange:
      body_->setLinearVelocity(body_->getLinearVelocity() + ToBullet(force) * body_->getLinearFactor());
      break;
  }
}

bool RigidBody::sleeping() const { return body_ && !kinematic_ && body_->getActivationState() == ISLAND_SLEEPING; }

void RigidBody::WakeUp() {
  if (body_ && !kinematic_) body_->activate(true);
}

Collider* RigidBody::ColliderAt(int childIndex) const {
  if (!compound_) return colliders_.empty() ? nullptr : colliders_.front();
  bool inRange = childIndex >= 0 && childIndex < static_cast<int>(colliders_.size());
  return inRange ? colliders_[static_cast<std::size_t>(childIndex)] : nullptr;
}

void RigidBody::TakeTransformIfMoved() {
  const Transform& at = transform();
  if (at.version() == writtenVersion_) return;
  if (at.lossyScale() != scale_) {
    Refresh();  // takes the pose as well
  } else {
    TakePose(at.position(), at.rotation());
  }
}

void RigidBody::TakePose(const Vec3& position, const Quat& rotation) {
  btTransform pose(ToBullet(rotation), ToBullet(position));
  body_->setWorldTransform(pose);
  // A kinematic body keeps its old interpolation pose, since Bullet derives its velocity from the
  // distance between that and the new pose.
  if (!kinematic_) body_->setInterpolationWorldTransform(pose);
  previousPosition_ = currentPosition_ = position;
  previousRotation_ = currentRotation_ = rotation;
  showsBlend_ = false;
  writtenVersion_ = transform().version();
  if (bodyIndex_ < 0) return;
  // The bounds are refreshed at once so that a raycast before the next step finds the body in its
  // new place.
  physics_->world_->dynamics.updateSingleAabb(body_.get());
  WakeUp();
}

void RigidBody::WritePose(const Vec3& position, const Quat& rotation) {
  transform().SetPositionAndRotation(position, rotation);
  writtenVersion_ = transform().version();
}

void RigidBody::BeforeStep() { velocityBeforeStep_ = velocity(); }

void RigidBody::AfterStep() {
  // Shifted even at rest, so that after one still step both poses are equal and ShowBlended stops
  // writing.
  previousPosition_ = currentPosition_;
  previousRotation_ = currentRotation_;
  if (kinematic_) return;
  const btTransform& pose = body_->getWorldTransform();
  Vec3 position = FromBullet(pose.getOrigin());
  Quat rotation = FromBullet(pose.getRotation());
  if (position == currentPosition_ && rotation == currentRotation_) return;
  currentPosition_ = position;
  currentRotation_ = rotation;
  WritePose(position, rotation);
}

void RigidBody::ShowBlended(float fraction) {
  if (kinematic_ || (previousPosition_ == currentPosition_ && previousRotation_ == currentRotation_)) return;
  if (transform().version() != writtenVersion_) return;  // code moved it; the next step takes that
  // With x at 1 and then 2, a fraction of 0.25 shows 1.25. WritePose records the version, so this
  // is not mistaken for a move by other code.
  WritePose(glm::mix(previousPosition_, currentPosition_, fraction),
            Slerp(previousRotation_, currentRotation_, fraction));
  showsBlend_ = true;
}

void RigidBody::ShowSimulated() {
  if (!showsBlend_) return;
  showsBlend_ = false;
  // If other code moved the transform meanwhile, its pose stays, and the differing version marks
  // it as a move still to be taken.
  if (transform().version() == writtenVersion_) WritePose(currentPosition_, currentRotation_);
}

}  // namespace eng
