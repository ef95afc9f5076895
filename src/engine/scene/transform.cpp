/*
 * Keeps each object's place as local values and derives the world matrix from them when asked.
 * Changes of place end in MarkDirty, which reaches the whole subtree, and localToWorld refreshes
 * ancestors first, so a clean cache does not sit under a dirty parent. World setters convert into
 * the parent's space and go through the local setters. Parenting and ordering edit the parent's
 * child list or, at the top, the scene's root list.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace eng {

void Transform::MarkDirty() {
  // Rises even when already dirty, so a comparison of version() notices every move, not just the
  // first since the matrix was read.
  ++version_;
  dirty_ = true;
  for (Transform* child : children_) child->MarkDirty();
}

void Transform::SetLocalPosition(const Vec3& position) {
  localPosition_ = position;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quat& rotation) {
  localRotation_ = glm::normalize(rotation);
  MarkDirty();
}

void Transform::SetLocalScale(const Vec3& scale) {
  localScale_ = scale;
  MarkDirty();
}

Vec3 Transform::localEulerAngles() const { return EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }

const Mat4& Transform::localToWorld() const {
  if (dirty_) {
    Mat4 local = Compose(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->localToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Multiplies axis by axis and ignores rotation: under a parent scaled (2, 1, 1), a child turned 90
// degrees about z reports (2, 1, 1), though it is its own y axis that is stretched.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vec3 Transform::eulerAngles() const { return EulerAngles(rotation()); }

void Transform::SetPosition(const Vec3& position) {
  SetLocalPosition(parent_ ? Vec3(parent_->worldToLocal() * Vec4(position, 1)) : position);
}

void Transform::SetRotation(const Quat& rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vec3 Transform::TransformPoint(const Vec3& point) const { return Vec3(localToWorld() * Vec4(point, 1)); }
Vec3 Transform::InverseTransformPoint(const Vec3& point) const { return Vec3(worldToLocal() * Vec4(point, 1)); }
Vec3 Transform::InverseTransformDirection(const Vec3& direction) const { return glm::inverse(rotation()) * direction; }

void Transform::Rotate(const Vec3& degrees) { SetLocalRotation(localRotation_ * Euler(degrees)); }

void Transform::LookAt(const Vec3& target, const Vec3& up) { SetRotation(LookRotation(target - position(), up)); }

Transform& Transform::GetChild(std::size_t index) const {
  if (index >= children_.size()) throw std::out_of_range("child index out of range");
  return *children_[index];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    auto name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // The first match is taken without going back: if the first of two children named Panel lacks
    // Title, "Panel/Title" gives null. An empty path gives the starting transform.
    auto it = std::find_if(at->children_.begin(), at->children_.end(),
                           [&](Transform* child) { return child->object().name() == name; });
    if (it == at->children_.end()) return nullptr;
    at = *it;
  }
  return const_cast<Transform*>(at);
}

std::vector<Transform*>& Transform::Siblings() { return parent_ ? parent_->children_ : object_.scene().roots_; }

int Transform::siblingIndex() const {
  auto& siblings = const_cast<Transform*>(this)->Siblings();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // The size is taken after removal: among three siblings, -1 or 5 becomes 2, which is the end.
  if (index < 0 || index > static_cast<int>(siblings.size())) index = static_cast<int>(siblings.size());
  siblings.insert(siblings.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* at = this; at; at = at->parent_) {
    if (at == &other) return true;
  }
  return false;
}

Transform& Transform::root() {
  Transform* at = this;
  while (at->parent_) at = at->parent_;
  return *at;
}

void Transform::Detach() {
  auto& siblings = Siblings();
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  // IsChildOf counts a transform as its own child, so parenting to itself throws as well.
  if (parent && parent->IsChildOf(*this)) throw std::logic_error("an object cannot become its own descendant");
  bool wasActive = object_.activeInHierarchy();
  Vec3 worldPosition = position();
  Quat worldRotation = rotation();
  Vec3 worldScale = lossyScale();
  // Reads the old parent_ to find the list to leave, so it must come before the assignment.
  Detach();
  parent_ = parent;
  // Runs with the new parent_ set, so Adopt does not list the object among the new scene's roots.
  if (parent && &parent->object().scene() != &object_.scene()) object_.MoveToScene(parent->object().scene());
  Siblings().push_back(this);
  if (keepWorld) {
    localPosition_ = parent ? Vec3(parent->worldToLocal() * Vec4(worldPosition, 1)) : worldPosition;
    localRotation_ = parent ? glm::normalize(glm::inverse(parent->rotation()) * worldRotation) : worldRotation;
    Vec3 parentScale = parent ? parent->lossyScale() : Vec3(1);
    // The parent's sign is applied apart from its size, which is held above zero for the division:
    // world 6 under -2 gives 6 / 2 * -1 = -3, and a parent scale of 0 gives 0.
    localScale_ = worldScale / glm::max(glm::abs(parentScale), Vec3(1e-6f)) * glm::sign(parentScale);
  }
  MarkDirty();
  bool nowActive = object_.activeInHierarchy();
  // Comes last, so handlers see the final parent, scene and place.
  if (wasActive != nowActive && object_.activeSelf()) object_.PropagateActive(nowActive);
}

}  // namespace eng
