/*
 * Registers the listener with the engine's `Audio`, if there is one, while enabled, and removes it
 * when disabled.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"

namespace eng {

void AudioListener::OnEnable() {
  audio_ = engine().Find<Audio>();
  if (audio_) audio_->Add(*this);
}

void AudioListener::OnDisable() {
  if (audio_) audio_->Remove(*this);
  audio_ = nullptr;
}

bool AudioListener::active() const { return audio_ && audio_->listener() == this; }

}  // namespace eng
