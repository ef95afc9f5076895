#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/scene/ref.h"

namespace eng {

class AudioClip;

/// The sound device and its OpenAL context: a real output, or a loopback device that mixes
/// only when asked, for tests. It hands out device voices and keeps one buffer for each clip
/// played, freed once the clip is gone. Main thread only.
class AudioDevice {
 public:
  static constexpr int kLoopbackRate = 48000;

  /// The named device (the default when empty). Throws `std::runtime_error` with a one-line
  /// reason when there is no device or no context.
  static std::unique_ptr<AudioDevice> Open(const std::string& name);
  /// A loopback device mixing float stereo at 48 kHz, which renders the same samples every run.
  static std::unique_ptr<AudioDevice> OpenLoopback();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool loopback() const { return loopback_; }

  /// A new device voice, placed relative to the listener with no attenuation of its own (the
  /// engine works both out), or 0 when the device has no more.
  unsigned AcquireVoice();
  void ReleaseVoice(unsigned voice);
  /// The device's copy of `clip`, made on first use; 0 when it cannot be made.
  unsigned BufferFor(const AudioClip& clip);
  /// Frees the copies of clips that are gone.
  void CollectBuffers();

  /// Changes made between these reach the mixer together.
  void BeginChanges();
  void CommitChanges();

  /// Loopback only: mixes `frames` frames into `out`, interleaved left and right.
  void Render(float* out, int frames);

 private:
  AudioDevice(void* device, void* context, bool loopback);
  static std::unique_ptr<AudioDevice> WithContext(void* device, const int* attributes, bool loopback);

  struct Buffer {
    std::shared_ptr<Life> clipLife;
    unsigned id;
  };
  void* device_;
  void* context_;
  bool loopback_;
  bool warnedNoVoices_ = false;
  std::unordered_map<const AudioClip*, Buffer> buffers_;
};

}  // namespace eng
