#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/spatial.h"
#include "engine/subsystem.h"

namespace eng {

class AudioListener;
class AudioSource;

enum class AudioOutput {
  /// The system's sound device; without one the game runs silently after one warning.
  Device,
  /// A device that mixes only when `Render` asks, the same samples every run: for tests.
  Loopback,
  /// No device at all, and no warning.
  None,
};

struct AudioConfig {
  AudioOutput output = AudioOutput::Device;
  /// The device to open; empty for the default.
  std::string deviceName;
};

/// The engine's sound. It advances every enabled source's play state by the frame's unscaled
/// time at the start of the frame, and at its end brings the device's voices in line with
/// the sources, the mixer groups and the active listener. Sources keep their state whether or
/// not a device is open, so the game behaves the same silent. While the application is away
/// (`Pause`) nothing advances and every voice holds still.
class Audio : public Subsystem {
 public:
  static constexpr int kLoopbackRate = AudioDevice::kLoopbackRate;

  /// Opens the output. A missing device is one warning line; a loopback that cannot open throws.
  explicit Audio(const AudioConfig& config = {});
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// A device, real or loopback, hears the sources.
  bool audible() const { return device_ != nullptr; }
  bool paused() const { return paused_; }
  /// The active listener, or null.
  AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }
  ListenerPose listenerPose() const;
  std::size_t sourceCount() const { return sources_.size(); }

  /// Loopback only: brings the device up to date, then mixes `frames` frames of float stereo
  /// at 48 kHz, interleaved left and right. It does not advance play states.
  std::vector<float> Render(int frames);

  void BeginFrame() override;
  void EndFrame() override;
  void Pause(bool paused) override;

 private:
  friend class AudioSource;
  friend class AudioListener;
  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  void Add(AudioListener& listener);
  void Remove(AudioListener& listener);
  AudioDevice* device() const { return device_.get(); }
  void Sync();

  std::unique_ptr<AudioDevice> device_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  bool paused_ = false;
};

}  // namespace eng
