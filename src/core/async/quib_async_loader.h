#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "core/async/quib_coroutine.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace core {

/// Loads an object template from the resources on a framework routine and hands a new copy to
/// a callback, on the main thread, a frame later. T is `eng::SceneObject` or a component
/// type on the copy's root.
class QuibAsyncLoader {
 public:
  template <typename T>
  static void LoadResourceAsync(std::string path, std::function<void(T*)> callback) {
    QuibCoroutine::StartRoutine(LoadRoutine<T>(std::move(path), std::move(callback)));
  }

 private:
  template <typename T>
  static eng::Routine LoadRoutine(std::string path, std::function<void(T*)> callback) {
    co_await eng::NextFrame();
    auto source = eng::engine().resources().Load<eng::Template>(path);
    if (!source) {
      eng::Log::Warning("Resource not found at path: {}", path);
      callback(nullptr);
      co_return;
    }
    eng::SceneObject& made = eng::engine().Instantiate(*source);
    if constexpr (std::is_same_v<T, eng::SceneObject>) {
      callback(&made);
    } else {
      callback(made.GetComponent<T>());
    }
  }
};

}  // namespace core
