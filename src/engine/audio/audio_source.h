#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/spatial.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace eng {

class Audio;

/// Plays clips from its object. `Play` plays `clip` on the source's own voice; each
/// `PlayOneShot` adds a voice, so one-shots overlap each other and the clip. A source is flat
/// at a spatial blend of 0 and heard from its transform's place at 1. Its play state is its
/// own and advances with unscaled time, with or without a sound device, while the engine's
/// `Audio` drives it; a disabled source stops, and cannot play until enabled again.
class AudioSource : public Component {
 public:
  // Set by content. `clip` takes effect at the next `Play`; the others at once.
  std::shared_ptr<AudioClip> clip;
  /// The mixer group it feeds; none (or a group that is gone) feeds the output straight.
  Ref<AudioMixerGroup> output;
  float volume = 1;
  /// Speed and height together: 2 is an octave up at double speed.
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  /// Where a flat mono sound sits, from -1 (left) to 1 (right). Stereo clips keep their sides.
  float panStereo = 0;
  /// 0 flat, 1 positional, and between the two for both the loudness and the direction. A
  /// stereo clip fades with distance but keeps its sides.
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;
  AudioRolloff rolloff = AudioRolloff::Logarithmic;

  /// Plays `clip` from `time` when stopped, or from the start again when playing or paused.
  void Play();
  /// Stops the clip and every one-shot; `time` goes back to 0.
  void Stop();
  /// Holds the clip and the one-shots where they are.
  void Pause();
  void UnPause();
  /// Plays `oneShot` once over whatever plays, `volumeScale` on top of `volume`.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
  /// The clip or a one-shot is playing (not paused).
  bool isPlaying() const;
  /// The clip's play position in seconds; when stopped, where the next `Play` starts.
  float time() const;
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Audio;
  struct OneShot {
    Voice voice;
    float scale = 1;
  };
  void Advance(float seconds);
  void Sync(const ListenerPose& listener);
  void Suspend(bool suspended);
  /// Lets go of the device's voices; `Audio` calls it when it goes first.
  void DetachFromAudio();
  bool CanPlay() const;
  VoiceMix MixFor(float scale, bool looping, const ListenerPose& listener) const;
  ListenerPose CurrentListener() const;

  Audio* audio_ = nullptr;
  bool live_ = false;
  Voice voice_;
  std::vector<OneShot> oneShots_;
  float startTime_ = 0;
};

}  // namespace eng
