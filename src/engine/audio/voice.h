#pragma once

#include <memory>

#include "engine/math/math.h"

namespace eng {

class AudioClip;
class AudioDevice;

/// What a voice is told whenever its source changes: how loud, how fast, whether it loops,
/// and the unit direction it is heard from in the listener's axes (x right, y up, z forward).
struct VoiceMix {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  Vec3 direction{0, 0, 1};
};

/// One sound playing from a source: its clip, its place in the clip and whether it plays.
/// That state is the truth and advances with time whether or not a device is open; a device
/// voice, when there is one, is kept in step with it. A device voice is taken at the first
/// start and kept until `Detach`, so a source that plays again does not ask for another.
class Voice {
 public:
  enum class State { Stopped, Playing, Paused };

  Voice() = default;
  ~Voice() { Detach(); }
  Voice(Voice&& other) noexcept;
  Voice& operator=(Voice&& other) noexcept;

  /// The device that later starts play on (null: none, so the voice is silent), and whether
  /// the application is away at the moment.
  void Attach(AudioDevice* device, bool suspended) {
    device_ = device;
    suspended_ = suspended;
  }
  /// Gives back the device voice and forgets the device; the state stays.
  void Detach();

  /// Plays `clip` from `offset` seconds, from the start again if it was already playing.
  void Start(std::shared_ptr<const AudioClip> clip, float offset, const VoiceMix& mix);
  /// Back to the start of the clip, silent.
  void Stop();
  /// Holds a playing voice where it is, or lets a held one go on.
  void SetPaused(bool paused);
  /// Moves the play position, in seconds of the clip.
  void Seek(float seconds);
  /// While the application is away the device voice holds still; the state does not change.
  void Suspend(bool suspended);
  /// Moves the play position on by `seconds` of real time at `pitch`; a clip that does not
  /// loop stops at its end.
  void Advance(float seconds, float pitch, bool loop);
  void Apply(const VoiceMix& mix);

  State state() const { return state_; }
  bool playing() const { return state_ == State::Playing; }
  /// Playing or paused.
  bool active() const { return state_ != State::Stopped; }
  float position() const { return position_; }
  const AudioClip* clip() const { return clip_.get(); }

 private:
  void Play();

  AudioDevice* device_ = nullptr;
  unsigned id_ = 0;
  std::shared_ptr<const AudioClip> clip_;  // kept while the device voice holds its buffer
  State state_ = State::Stopped;
  float position_ = 0;
  bool suspended_ = false;
};

}  // namespace eng
