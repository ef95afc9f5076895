#pragma once

#include <type_traits>

#include "engine/scene/component.h"

namespace core {

/// Anything the framework's update loop can tell apart by what it takes part in.
class IQuibBehavior {
 public:
  enum EngineUpdateType : int { None = 0, Enabled = 1, Update = 2, LateUpdate = 4, FixedUpdate = 8 };
  virtual ~IQuibBehavior() = default;
  virtual int UuType() const = 0;
};

/// Called once a frame by `QuibUpdateLoop`.
class IQuibBehaviorUpdate {
 public:
  virtual ~IQuibBehaviorUpdate() = default;
  virtual void QuibUpdate() = 0;
};

/// Declared for games to come; nothing dispatches these yet.
class IQuibBehaviorFixedUpdate {
 public:
  virtual ~IQuibBehaviorFixedUpdate() = default;
  virtual void QuibFixedUpdate() = 0;
};
class IQuibBehaviorLateUpdate {
 public:
  virtual ~IQuibBehaviorLateUpdate() = default;
  virtual void QuibLateUpdate() = 0;
};

/// What every `QuibBehavior<T>` shares with the update loop: its flags and whether it holds a
/// slot in the loop's queue. A behaviour keeps at most one slot however often it is disabled
/// and enabled; the loop frees the slot when it compacts a disabled or destroyed entry.
class QuibBehaviorBase : public eng::Component, public IQuibBehavior {
 public:
  int UuType() const override { return uuType_; }
  void SetUuType(int type) { uuType_ = type; }

 protected:
  /// Registers with the loop when the type takes frame calls. Subclasses call it first.
  void EnableBehavior(bool takesUpdates);
  void DisableBehavior();

 private:
  friend class QuibUpdateLoop;
  int uuType_ = None;
  bool queued_ = false;
  bool removalCounted_ = false;
};

/// The base of components that take the framework's frame call: T is the concrete class, and
/// when it implements `IQuibBehaviorUpdate` it is registered with `QuibUpdateLoop` whenever it
/// is enabled. A subclass that overrides `OnEnable` or `OnDisable` calls this base's first.
template <typename T>
class QuibBehavior : public QuibBehaviorBase {
 public:
  void OnEnable() override { EnableBehavior(std::is_base_of_v<IQuibBehaviorUpdate, T>); }
  void OnDisable() override { DisableBehavior(); }
};

}  // namespace core
