#pragma once

#include <string>
#include <string_view>

#include "core/base/quib_root_for_singletons.h"
#include "engine/async/task.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/component.h"

namespace core {

/// What a singleton type keeps for one run: its stored instance, the count of enables minus
/// destroys, and the closing flag that stops `Instance` from making new objects while the
/// application goes down.
template <typename T>
struct SingletonState {
  eng::Ref<T> instance;
  bool quitting = false;
  int count = 0;
};

/// The base of every framework service that exists once. T names itself with a static
/// `kFullName`, its dotted full type name, which becomes its object's name "[Quib] <name>".
/// A subclass that overrides a handler calls this base's handler first. Main thread only.
template <typename T>
class QuibSingleton : public eng::Component {
 public:
  /// The instance, found among the open scenes or made on the spot; while closing, a warning
  /// and whatever is stored (nothing after a quit or the last destroy).
  static T* Instance() {
    auto& state = State();
    if (state.quitting) {
      eng::Log::Warning("Приложение закрывается!{}", T::kFullName);
      return state.instance.Get();
    }
    if (!state.instance) {
      state.instance = eng::engine().template FindObjectOfType<T>();
      InstantiateSingleton(false);
    }
    return state.instance.Get();
  }

  static bool HasInstance() {
    auto& state = State();
    return !state.quitting && static_cast<bool>(state.instance);
  }

  static bool IsDestroyed() { return !State().instance; }

  /// Completes once `HasInstance` holds, checking every ten frames.
  static eng::Task<> WaitInstance() {
    while (!HasInstance()) co_await eng::Frames{10};
  }

  /// Makes the instance unless one is stored; with `root`, places it under the persistent root.
  static void InstantiateSingleton(bool root) {
    auto& state = State();
    if (state.instance) return;
    eng::SceneObject& object = eng::engine().CreateObject(std::string(T::kFullName));
    T& added = object.AddComponent<T>();
    state.instance = added;
    static_cast<QuibSingleton&>(added).Instantiated();
    object.SetName("[Quib] " + std::string(T::kFullName));
    if (root) ToRootForSingletons();
  }

  void OnCreate() override { ClaimInstance(); }
  void OnEnable() override {
    auto& state = State();
    ++state.count;
    state.quitting = false;
  }
  void OnDestroy() override {
    auto& state = State();
    state.instance.Reset();
    if (--state.count <= 0) state.quitting = true;
  }
  void OnQuit() override {
    auto& state = State();
    state.instance.Reset();
    state.quitting = true;
  }

  /// The run's bookkeeping of this type, for the framework's own tests and tools.
  static const SingletonState<T>& Bookkeeping() { return State(); }

 protected:
  static void ToRootForSingletons() {
    if (!QuibRootForSingletons::Instance()) QuibRootForSingletons::Initialize();
    auto& state = State();
    if (state.instance) state.instance->transform().SetParent(QuibRootForSingletons::Instance(), true);
  }
  /// Called once right after `InstantiateSingleton` has added the component.
  virtual void Instantiated() {}

 private:
  static SingletonState<T>& State() { return eng::engine().State<SingletonState<T>>(); }
  /// The first copy to be created is the stored one; later copies stay alive, unstored.
  void ClaimInstance() {
    auto& state = State();
    if (!state.instance) state.instance = static_cast<T*>(this);
  }
};

}  // namespace core
