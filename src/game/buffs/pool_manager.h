#pragma once

#include <optional>

#include "engine/math/math.h"

namespace eng {
class SceneObject;
class Template;
}  // namespace eng

namespace game {

/// What a pooled object hears as the pool hands it out and takes it back. Its creation is the
/// engine's business: the pool never calls that.
class IPool {
 public:
  virtual ~IPool() = default;
  virtual void OnSpawn() = 0;
  virtual void OnDespawn() = 0;
};

/// Reuses objects made from templates instead of destroying them: one list of inactive objects
/// for each template name, last in, first out, without a size limit, kept for the engine's run.
/// Objects live as long as their scene; the lists skip the ones gone with a scene.
class PoolManager {
 public:
  /// An inactive object of that template name, activated and placed; a new one at the top of
  /// the active scene, named as the template, when there is none. Without a rotation it takes
  /// the template's own, reused or new.
  static eng::SceneObject& GetPool(const eng::Template& source, const eng::Vec3& position,
                                   std::optional<eng::Quat> rotation = std::nullopt);
  /// Takes the object back and deactivates it; a name without a list throws `std::out_of_range`.
  static void SetPool(eng::SceneObject& object);
  /// Forgets every list; the objects stay where they are.
  static void ClearPool();
};

}  // namespace game
