#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace core {

/// The persistent object "[Quib] Singletons" under which start-up places the framework's
/// services, so that they outlive every scene load. Created at most once a run.
class QuibRootForSingletons {
 public:
  static void Initialize();
  /// The root's transform; null until `Initialize` has run.
  static eng::Transform* Instance();
  static bool HasInstance();
};

}  // namespace core
