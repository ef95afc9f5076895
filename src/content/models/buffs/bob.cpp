/*
 * Swings an object on a sine around the local place, turn and scale it had when created, working
 * from the engine's clock each frame so that no error builds up.
 */
#include "content/models/buffs/bob.h"

#include <cmath>

#include "engine/engine.h"

namespace content {

void Bob::OnCreate() {
  rest_ = transform().localPosition();
  restRotation_ = transform().localRotation();
  restScale_ = transform().localScale();
  phase_ = engine().random().Value();
}

void Bob::OnFrame() {
  const float seconds = static_cast<float>(engine().time().time());
  // Runs from 0 to 1, so the object never dips below its rest place.
  const float wave = 0.5f + 0.5f * std::sin((seconds / period + phase_) * 2 * eng::kPi);
  transform().SetLocalPosition(rest_ + eng::Vec3(0, height * wave, 0));
  if (spin != 0) {
    const float turn = std::fmod(seconds * spin + phase_ * 360.0f, 360.0f);
    transform().SetLocalRotation(eng::AngleAxis(turn, eng::kUp) * restRotation_);
  }
  if (squash != 0) {
    const float swell = squash * (wave - 0.5f);
    transform().SetLocalScale(restScale_ * eng::Vec3(1 + swell, 1 - swell, 1 + swell));
  }
}

}  // namespace content
