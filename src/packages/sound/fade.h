#pragma once

#include "engine/math/curve.h"
#include "packages/sound/sound_effect.h"

namespace pkg {

/// Sets the volume from a curve over the clip's play time (0 to 1), kept between 0 and the
/// asset's volume. A looping sound keeps the last volume from 90 % of its first pass on, until
/// the asset starts a clip again.
class Fade : public SoundEffect {
 public:
  // Set by content.
  eng::Curve _fade = eng::Curve::Constant(1);

  void OnTick() override;
  std::unique_ptr<SoundEffect> Clone() const override;

 private:
  /// The play position over the clip's length while playing; 0 otherwise.
  float TimeSound() const;
};

}  // namespace pkg
