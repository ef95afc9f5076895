#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

class BuffManager;
class Bullet;
class TypeBlockSettings;

/// Something that sits on a free block and acts on a ball landing within that block's paint
/// radius. It completes when it has done its work; the block then hands it back to the pool,
/// unless `_autoDestroy` is off and it stays for more landings.
class Buff : public eng::Component {
 public:
  // Set by content: the offset on the block, in the block's space, for each look.
  TypeBlockSettings* _settings = nullptr;
  eng::Vec3 _pointSpawn{0};
  eng::Vec3 _pointSpawnGrass{0};
  bool _autoDestroy = true;

  /// Raised when the object is first made (not when the pool hands it out again).
  eng::Event<Buff&> OnBuffSpawn;
  eng::Event<Buff&> OnBuffComplete;

  void OnCreate() override;

  bool AutoDestroy() const { return _autoDestroy; }
  /// The offset for the current look; another look throws `std::out_of_range`.
  const eng::Vec3& PointSpawn() const;
  BuffManager* Manager() const { return _buffManager.Get(); }

  virtual void Init(BuffManager& manager);
  /// A ball landed in range: the buff completes.
  virtual void OnBallCollision(Bullet& ball);

 private:
  eng::Ref<BuffManager> _buffManager;
};

}  // namespace game
