/*
 * Holds the output device and plain pointers to the registered sources and listeners. BeginFrame
 * advances the sources, then EndFrame sends their state to the device and collects buffers.
 * Without a device the sources still advance, but syncing does nothing.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace eng {

Audio::Audio(const AudioConfig& config) {
  switch (config.output) {
    case AudioOutput::Device: {
      try {
        device_ = AudioDevice::Open(config.deviceName);
      } catch (const std::runtime_error& error) {
        // The device pointer stays null after this, which the other methods check for. A failure
        // to open the loopback output is not caught.
        Log::Warning("audio: {}; the game runs silently", error.what());
      }
      break;
    }
    case AudioOutput::Loopback: device_ = AudioDevice::OpenLoopback(); break;
    case AudioOutput::None: break;
  }
}

Audio::~Audio() {
  // Sources and listeners may outlive this object, so their links to it are cut.
  for (AudioSource* source : sources_) source->DetachFromAudio();
  for (AudioListener* listener : listeners_) listener->audio_ = nullptr;
}

ListenerPose Audio::listenerPose() const {
  const AudioListener* active = listener();
  if (!active) return {};
  return {active->transform().position(), active->transform().rotation()};
}

void Audio::BeginFrame() {
  if (paused_) return;
  // Unscaled time keeps the sources advancing at the same rate when the game's time scale changes.
  float seconds = Engine::Current().time().unscaledDelta();
  for (AudioSource* source : sources_) source->Advance(seconds);
}

void Audio::EndFrame() {
  Sync();
  if (device_) device_->CollectBuffers();
}

void Audio::Pause(bool paused) {
  paused_ = paused;
  for (AudioSource* source : sources_) source->Suspend(paused);
}

std::vector<float> Audio::Render(int frames) {
  if (!device_ || !device_->loopback()) throw std::logic_error("audio: only the loopback output renders on request");
  Sync();
  // Two samples per frame: 512 frames give 1024 floats, and a negative count gives an empty
  // result.
  std::vector<float> samples(static_cast<std::size_t>(std::max(frames, 0)) * 2);
  device_->Render(samples.data(), std::max(frames, 0));
  return samples;
}

void Audio::Sync() {
  if (!device_) return;
  // Read once, so that all sources in the batch are synced against the same pose.
  ListenerPose pose = listenerPose();
  device_->BeginChanges();
  for (AudioSource* source : sources_) source->Sync(pose);
  device_->CommitChanges();
}

void Audio::Add(AudioSource& source) { sources_.push_back(&source); }
void Audio::Remove(AudioSource& source) { std::erase(sources_, &source); }
void Audio::Add(AudioListener& listener) { listeners_.push_back(&listener); }
void Audio::Remove(AudioListener& listener) { std::erase(listeners_, &listener); }

}  // namespace eng
