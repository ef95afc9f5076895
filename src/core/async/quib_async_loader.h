#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "core/async/quib_coroutine.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/resources/texture.h"

namespace core {

/// Loads from the resources on a framework routine and hands the result to a callback, on the
/// main thread, a frame later: a new copy of an object template (as `eng::SceneObject` or a
/// component type on the copy's root), or a copy of a texture.
class QuibAsyncLoader {
 public:
  template <typename T>
  static void LoadResourceAsync(std::string path, std::function<void(T*)> callback) {
    QuibCoroutine::StartRoutine(LoadRoutine<T>(std::move(path), std::move(callback)));
  }
  static void LoadTexture(std::string path, std::function<void(std::shared_ptr<eng::Texture>)> callback) {
    QuibCoroutine::StartRoutine(LoadTextureRoutine(std::move(path), std::move(callback)));
  }

 private:
  static eng::Routine LoadTextureRoutine(std::string path,
                                         std::function<void(std::shared_ptr<eng::Texture>)> callback) {
    co_await eng::NextFrame();
    auto source = eng::engine().resources().Load<eng::Texture>(path);
    if (!source) {
      eng::Log::Warning("Resource not found at path: {}", path);
      callback(nullptr);
      co_return;
    }
    auto copy = std::make_shared<eng::Texture>(source->width(), source->height(), source->format());
    auto pixels = source->bytes();
    std::copy(pixels.begin(), pixels.end(), copy->mutableBytes().begin());
    callback(copy);
  }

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
