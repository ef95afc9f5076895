#pragma once

#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace eng {

class SceneObject;

/// Where an object is: its place relative to its parent, and its children in sibling order.
/// World values are computed on demand and cached until something above changes.
class Transform {
 public:
  explicit Transform(SceneObject& object) : object_(object) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& object() const { return object_; }

  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);
  Vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vec3& degrees);

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void SetPositionAndRotation(const Vec3& position, const Quat& rotation);
  Vec3 eulerAngles() const;

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 right() const { return rotation() * kRight; }

  const Mat4& localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 TransformPoint(const Vec3& point) const;
  Vec3 InverseTransformPoint(const Vec3& point) const;
  Vec3 TransformDirection(const Vec3& direction) const { return rotation() * direction; }
  Vec3 InverseTransformDirection(const Vec3& direction) const;

  void Translate(const Vec3& offset) { SetPosition(position() + offset); }
  /// Turns about its own axes by Euler angles in degrees.
  void Rotate(const Vec3& degrees);
  void LookAt(const Vec3& target, const Vec3& up = kUp);

  // Hierarchy.
  Transform* parent() const { return parent_; }
  /// Moves under `parent` (null: to the top of its scene). With `keepWorld` the world place
  /// stays; otherwise the local values stay. An object joins the scene of its new parent.
  void SetParent(Transform* parent, bool keepWorld = true);
  std::size_t childCount() const { return children_.size(); }
  Transform& GetChild(std::size_t index) const;
  const std::vector<Transform*>& children() const { return children_; }
  /// The first descendant on a slash-separated path of names ("Panel/Title").
  Transform* Find(std::string_view path) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  bool IsChildOf(const Transform& other) const;
  Transform& root();

  /// Bumped whenever this or anything above it moves; renderers and bodies compare it.
  unsigned version() const { return version_; }

 private:
  friend class SceneObject;
  friend class Scene;
  friend class Engine;
  void MarkDirty();
  void Detach();
  std::vector<Transform*>& Siblings();

  SceneObject& object_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Mat4 world_{1};
  mutable bool dirty_ = true;
  unsigned version_ = 0;
};

}  // namespace eng
