#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace eng {

/// Thrown when a dead `Ref` is used. It never touches the freed object.
class DeadReference : public std::logic_error {
 public:
  DeadReference() : std::logic_error("use of a destroyed object") {}
};

/// Shared by an object and every `Ref` to it; `alive` clears when the object is destroyed.
struct Life {
  bool alive = true;
};

/// The base of everything a `Ref` can point at: scene objects, components and data assets.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  const std::shared_ptr<Life>& life() const { return life_; }
  bool alive() const { return life_->alive; }

 private:
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

/// A checked handle. It tests false once its target is gone, and using a dead one throws
/// `DeadReference`. Whatever must outlive the call that gave it an object holds one of these.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? target->life() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : target_(other.Get()), life_(other.target_life()) {}

  explicit operator bool() const { return life_ && life_->alive; }
  /// The target, or null when there is none or it is gone.
  T* Get() const { return *this ? target_ : nullptr; }
  T& operator*() const { return *Checked(); }
  T* operator->() const { return Checked(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  /// True when it once pointed at something, whether or not that is still alive.
  bool assigned() const { return life_ != nullptr; }
  const std::shared_ptr<Life>& target_life() const { return life_; }
  void Reset() {
    target_ = nullptr;
    life_.reset();
  }

 private:
  T* Checked() const {
    if (!*this) throw DeadReference();
    return target_;
  }
  T* target_ = nullptr;
  std::shared_ptr<Life> life_;
};

/// Casts a handle down; empty when the target is not a U.
template <typename U, typename T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace eng
