/*
 * Wraps one OpenAL device and its context, and turns AL errors into exceptions at opening and into
 * silence afterwards. Opening goes through `WithContext`, which makes the context current; the
 * later AL calls act on that current context. Voices are plain AL source names, and 0 stands for
 * no voice. Clip buffers are cached by address together with the clip's life token. The macro must
 * come before the AL headers, which declare the extension functions only when it is defined.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"

namespace eng {
namespace {

ALCdevice* AsDevice(void* device) { return static_cast<ALCdevice*>(device); }

/// Gains above 1 come from mixer groups raised above 0 dB; allow them up to +20 dB.
constexpr float kMaxVoiceGain = 10;

}  // namespace

AudioDevice::AudioDevice(void* device, void* context, bool loopback)
    : device_(device), context_(context), loopback_(loopback) {}

// Takes over `device`: on failure it is closed here before the throw, so callers must not close it
// again.
std::unique_ptr<AudioDevice> AudioDevice::WithContext(void* device, const int* attributes, bool loopback) {
  ALCcontext* context = alcCreateContext(AsDevice(device), attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(AsDevice(device));
    throw std::runtime_error("the sound device gave no context");
  }
  // Sources are placed relative to the listener and attenuated by the engine.
  alDistanceModel(AL_NONE);
  // A factor of 0 turns off pitch shifts from movement, leaving the pitch to what the engine sets.
  alDopplerFactor(0);
  return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, loopback));
}

std::unique_ptr<AudioDevice> AudioDevice::Open(const std::string& name) {
  ALCdevice* device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
  if (!device) throw std::runtime_error(name.empty() ? "no sound device" : "no sound device '" + name + "'");
  return WithContext(device, nullptr, false);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  // The loopback functions belong to an extension, so its presence is tested before any of them is
  // called.
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) throw std::runtime_error("OpenAL has no loopback device");
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device) throw std::runtime_error("the loopback sound device did not open");
  if (!alcIsRenderFormatSupportedSOFT(device, kLoopbackRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    alcCloseDevice(device);
    throw std::runtime_error("the loopback sound device cannot mix float stereo");
  }
  // No head-related filtering and no limiter, so that levels add up as plain sums.
  // clang-format off
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, kLoopbackRate, ALC_HRTF_SOFT, ALC_FALSE,
                               ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
  // clang-format on
  return WithContext(device, attributes, true);
}

// The order matters: buffers are deleted while the context is still current, the context is
// released before it is destroyed, and the device closes last. OpenAL refuses to delete a buffer
// still attached to a source, so voices must be released before this runs.
AudioDevice::~AudioDevice() {
  for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(AsDevice(device_));
}

unsigned AudioDevice::AcquireVoice() {
  // Clears any error left by earlier calls, so that the test below speaks only for `alGenSources`.
  alGetError();
  ALuint voice = 0;
  alGenSources(1, &voice);
  if (alGetError() != AL_NO_ERROR) {
    if (!warnedNoVoices_) Log::Warning("audio: the sound device has no more voices; further sounds play silently");
    warnedNoVoices_ = true;
    return 0;
  }
  alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(voice, AL_ROLLOFF_FACTOR, 0);
  // OpenAL's default maximum is 1, which would flatten a group raised to +6 dB, a gain of about 2.
  alSourcef(voice, AL_MAX_GAIN, kMaxVoiceGain);
  // Stereo clips play straight to the left and right outputs.
  alSourcei(voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  return voice;
}

void AudioDevice::ReleaseVoice(unsigned voice) {
  if (voice == 0) return;
  alSourceStop(voice);
  // Detaching the buffer leaves it free to be deleted later.
  alSourcei(voice, AL_BUFFER, 0);
  alDeleteSources(1, &voice);
}

unsigned AudioDevice::BufferFor(const AudioClip& clip) {
  auto found = buffers_.find(&clip);
  if (found != buffers_.end()) {
    if (found->second.clipLife == clip.life()) return found->second.id;
    alDeleteBuffers(1, &found->second.id);  // a clip gone before collection, its address reused
    buffers_.erase(found);
  }
  alGetError();
  ALuint id = 0;
  alGenBuffers(1, &id);
  // This failure is not cached, so the next call for the clip tries again; a failed upload below
  // is cached as 0.
  if (alGetError() != AL_NO_ERROR) return 0;
  const auto pcm = clip.pcm();
  alBufferData(id, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
               static_cast<ALsizei>(pcm.size_bytes()), clip.sampleRate());
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("audio: clip '{}' could not be given to the sound device; it plays silently", clip.name);
    alDeleteBuffers(1, &id);
    id = 0;  // remembered, so that the warning comes once
  }
  buffers_[&clip] = {clip.life(), id};
  return id;
}

void AudioDevice::CollectBuffers() {
  std::erase_if(buffers_, [](auto& entry) {
    // The life token is shared and outlasts the clip, so it can be read here without touching the
    // key, which may point at freed memory. An id of 0 is ignored by `alDeleteBuffers`.
    if (entry.second.clipLife->alive) return false;
    alDeleteBuffers(1, &entry.second.id);
    return true;
  });
}

// Updates stay held back until `CommitChanges`, so each call needs its partner.
void AudioDevice::BeginChanges() { alDeferUpdatesSOFT(); }
void AudioDevice::CommitChanges() { alProcessUpdatesSOFT(); }

void AudioDevice::Render(float* out, int frames) {
  if (!loopback_) throw std::logic_error("only a loopback sound device renders on request");
  // `out` needs room for two floats a frame: 480 frames fill 960 floats.
  alcRenderSamplesSOFT(AsDevice(device_), out, frames);
}

}  // namespace eng
