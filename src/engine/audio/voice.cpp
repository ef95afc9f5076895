#define AL_ALEXT_PROTOTYPES
#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace eng {

Voice::Voice(Voice&& other) noexcept
    : device_(other.device_),
      id_(std::exchange(other.id_, 0)),
      clip_(std::move(other.clip_)),
      state_(other.state_),
      position_(other.position_),
      suspended_(other.suspended_) {}

Voice& Voice::operator=(Voice&& other) noexcept {
  if (this == &other) return *this;
  Detach();
  device_ = other.device_;
  id_ = std::exchange(other.id_, 0);
  clip_ = std::move(other.clip_);
  state_ = other.state_;
  position_ = other.position_;
  suspended_ = other.suspended_;
  return *this;
}

void Voice::Detach() {
  if (device_ && id_) device_->ReleaseVoice(id_);
  id_ = 0;
  device_ = nullptr;
}

void Voice::Start(std::shared_ptr<const AudioClip> clip, float offset, const VoiceMix& mix) {
  state_ = State::Playing;
  position_ = std::clamp(offset, 0.0f, clip->length());
  if (device_ && !id_) id_ = device_->AcquireVoice();
  if (id_) {
    alSourceStop(id_);
    // The new buffer goes in before the old clip is let go, so its buffer is never in use when freed.
    alSourcei(id_, AL_BUFFER, static_cast<ALint>(device_->BufferFor(*clip)));
    alSourcef(id_, AL_SEC_OFFSET, position_);
    Apply(mix);
  }
  clip_ = std::move(clip);
  Play();
}

void Voice::Play() {
  if (id_ && !suspended_) alSourcePlay(id_);
}

void Voice::Stop() {
  state_ = State::Stopped;
  position_ = 0;
  if (id_) alSourceStop(id_);
}

void Voice::SetPaused(bool paused) {
  if (paused && state_ == State::Playing) {
    state_ = State::Paused;
    if (id_) alSourcePause(id_);
  } else if (!paused && state_ == State::Paused) {
    state_ = State::Playing;
    Play();
  }
}

void Voice::Seek(float seconds) {
  position_ = std::clamp(seconds, 0.0f, clip_ ? clip_->length() : 0.0f);
  if (id_ && active()) alSourcef(id_, AL_SEC_OFFSET, position_);
}

void Voice::Suspend(bool suspended) {
  suspended_ = suspended;
  if (!id_) return;
  if (suspended) {
    if (state_ == State::Playing) alSourcePause(id_);
  } else if (state_ == State::Playing) {
    alSourcePlay(id_);
  } else if (state_ == State::Stopped) {
    alSourceStop(id_);  // it ended while away; do not let the device finish its tail later
  }
}

void Voice::Advance(float seconds, float pitch, bool loop) {
  if (state_ != State::Playing || !clip_) return;
  position_ += seconds * std::max(pitch, 0.0f);
  float length = clip_->length();
  if (position_ < length) return;
  if (loop && length > 0) {
    position_ = std::fmod(position_, length);
  } else {
    // The device voice finishes on its own: stopping it here would cut the clip's last moment
    // whenever frame time runs ahead of the device.
    state_ = State::Stopped;
    position_ = 0;
  }
}

void Voice::Apply(const VoiceMix& mix) {
  if (!id_) return;
  alSourcef(id_, AL_GAIN, std::max(mix.gain, 0.0f));
  alSourcef(id_, AL_PITCH, std::max(mix.pitch, 0.0f));
  alSourcei(id_, AL_LOOPING, mix.loop ? AL_TRUE : AL_FALSE);
  // OpenAL's axes are right-handed with -z ahead; ours are left-handed with +z ahead.
  alSource3f(id_, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
}

}  // namespace eng
