/*
 * Keeps a source's play state in voices: one for `clip` and one for each overlapping one-shot.
 * Enabling registers with `Audio` and attaches the voice to its device; after that `Advance` moves
 * the play positions and `Sync` hands active voices a fresh mix. `MixFor` works out that mix from
 * the public fields, the mixer group and the listener, both at the start of a sound and on each
 * `Sync`. Without an `Audio` the listener pose is the default one.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace eng {

void AudioSource::OnEnable() {
  // Set before `Play` below, which refuses to start while the source is not live. The voice is
  // likewise attached first.
  live_ = true;
  audio_ = engine().Find<Audio>();
  if (audio_) {
    audio_->Add(*this);
    voice_.Attach(audio_->device(), audio_->paused());
  }
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (audio_) audio_->Remove(*this);
  DetachFromAudio();
  live_ = false;
}

void AudioSource::DetachFromAudio() {
  voice_.Detach();
  oneShots_.clear();
  audio_ = nullptr;
}

bool AudioSource::CanPlay() const {
  if (!live_) Log::Warning("audio source on '{}' is disabled and cannot play", object().name());
  return live_;
}

void AudioSource::Play() {
  if (!CanPlay() || !clip) return;
  // Playing over an active voice restarts at 0. Otherwise the time set while stopped is used once:
  // after `SetTime(2)` the first `Play` starts at 2 seconds, and the one after it at 0.
  float offset = voice_.active() ? 0 : startTime_;
  startTime_ = 0;
  voice_.Start(clip, offset, MixFor(1, loop, CurrentListener()));
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!CanPlay() || !oneShot) return;
  // A finished one-shot's slot is used again, so the list grows only when all its voices are
  // active at once.
  auto free = std::find_if(oneShots_.begin(), oneShots_.end(), [](auto& shot) { return !shot.voice.active(); });
  if (free == oneShots_.end()) {
    free = oneShots_.emplace(oneShots_.end());
    // A new voice takes the current paused state, as the main voice does in `OnEnable`.
    if (audio_) free->voice.Attach(audio_->device(), audio_->paused());
  }
  free->scale = volumeScale;
  free->voice.Start(std::move(oneShot), 0, MixFor(volumeScale, false, CurrentListener()));
}

void AudioSource::Stop() {
  voice_.Stop();
  startTime_ = 0;
  for (auto& shot : oneShots_) shot.voice.Stop();
}

void AudioSource::Pause() {
  voice_.SetPaused(true);
  for (auto& shot : oneShots_) shot.voice.SetPaused(true);
}

void AudioSource::UnPause() {
  voice_.SetPaused(false);
  for (auto& shot : oneShots_) shot.voice.SetPaused(false);
}

bool AudioSource::isPlaying() const {
  return voice_.playing() || std::any_of(oneShots_.begin(), oneShots_.end(), [](auto& s) { return s.voice.playing(); });
}

float AudioSource::time() const { return voice_.active() ? voice_.position() : startTime_; }

void AudioSource::SetTime(float seconds) {
  if (voice_.active()) {
    voice_.Seek(seconds);
  } else {
    // With no active voice the time is only noted for the next `Play`; negative times become 0.
    startTime_ = std::max(seconds, 0.0f);
  }
}

void AudioSource::Advance(float seconds) {
  voice_.Advance(seconds, pitch, loop);
  // One-shots share the source's pitch but never loop, whatever `loop` says.
  for (auto& shot : oneShots_) shot.voice.Advance(seconds, pitch, false);
}

void AudioSource::Sync(const ListenerPose& pose) {
  if (voice_.active()) voice_.Apply(MixFor(1, loop, pose));
  for (auto& shot : oneShots_) {
    if (shot.voice.active()) shot.voice.Apply(MixFor(shot.scale, false, pose));
  }
}

void AudioSource::Suspend(bool suspended) {
  voice_.Suspend(suspended);
  for (auto& shot : oneShots_) shot.voice.Suspend(suspended);
}

ListenerPose AudioSource::CurrentListener() const { return audio_ ? audio_->listenerPose() : ListenerPose{}; }

VoiceMix AudioSource::MixFor(float scale, bool looping, const ListenerPose& pose) const {
  Vec3 position = transform().position();
  float blend = Clamp01(spatialBlend);
  float distanceGain = DistanceGain(rolloff, glm::length(position - pose.position), minDistance, maxDistance);
  float groupGain = output ? output->gain() : 1.0f;
  VoiceMix mix;
  // The blend fades the distance gain in: at volume 0.5, scale 1, group gain 0.1, distance gain
  // 0.25 and blend 0.5, the distance part is 0.625 and the result 0.03125. A negative volume
  // counts as 0.
  mix.gain = mute ? 0 : std::max(volume, 0.0f) * scale * groupGain * Lerp(1.0f, distanceGain, blend);
  mix.pitch = pitch;
  mix.loop = looping;
  mix.direction = HeardDirection(pose, position, blend, panStereo);
  return mix;
}

}  // namespace eng
