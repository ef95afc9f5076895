/*
 * Each tick maps the clip's progress through the curve to the source's volume, until a looping
 * sound nears its end.
 */
#include "packages/sound/fade.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "packages/sound/sound_asset.h"

namespace pkg {
namespace {
constexpr float kLoopDone = 0.9f;
}  // namespace

float Fade::TimeSound() const {
  // The length test avoids a division by zero.
  if (!_source || !_clip || !_source->isPlaying() || _clip->length() <= 0) return 0;
  return _source->time() / _clip->length();
}

void Fade::OnTick() {
  if (!_source || !_clip || !_source->isPlaying()) return;
  float ceiling = Asset ? Asset->Settings().Volume() : 1;
  // Raising a negative ceiling to 0 keeps the clamp's bounds in order. With volume 0.5, a curve
  // value of 0.8 gives 0.5.
  if (!IsCompletedEffect) _source->volume = std::clamp(_fade.Evaluate(TimeSound()), 0.0f, std::max(ceiling, 0.0f));
  if (Asset && Asset->Settings().IsLoop() && TimeSound() >= kLoopDone) IsCompletedEffect = true;
}

std::unique_ptr<SoundEffect> Fade::Clone() const {
  auto copy = std::make_unique<Fade>();
  copy->_fade = _fade;
  return copy;
}

}  // namespace pkg
