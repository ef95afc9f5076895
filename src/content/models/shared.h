#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace content {

/// The engine's one copy of a mesh, material or texture, made by `make` the first time it is asked
/// for. Copies shared this way keep the renderer's batches whole, and each engine starts with none.
template <typename T, typename Make>
std::shared_ptr<T> Shared(std::string_view key, Make&& make) {
  auto& resources = eng::Engine::Current().resources();
  if (auto found = resources.Load<T>(key)) return found;
  std::shared_ptr<T> made = make();
  resources.Add(std::string(key), made);
  return made;
}

}  // namespace content
