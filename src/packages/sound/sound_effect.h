#pragma once

#include <memory>

#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

namespace pkg {

class SoundAsset;

/// Something that adjusts a sound asset's playback every frame while it is wired to the sound
/// manager's tick. It belongs to the asset that lists it.
class SoundEffect {
 public:
  virtual ~SoundEffect() = default;

  /// Takes the asset and its source.
  virtual void Initialize(SoundAsset& asset);
  /// The asset started `clip`: the effect's work begins again.
  virtual void SetClip(std::shared_ptr<eng::AudioClip> clip);
  virtual void OnTick() {}
  /// A copy with the same settings, not yet initialised.
  virtual std::unique_ptr<SoundEffect> Clone() const = 0;

  SoundAsset* Asset = nullptr;
  bool IsCompletedEffect = false;
  /// The manager's tick, while wired.
  eng::ScopedConnection tick;

 protected:
  eng::Ref<eng::AudioSource> _source;
  std::shared_ptr<eng::AudioClip> _clip;
};

}  // namespace pkg
