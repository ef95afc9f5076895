/*
 * Plays short vibration patterns on one device, either an SDL haptic device or a game controller
 * that can rumble. Play looks up the preset's pulses, sends the immediate one straight to Rumble
 * and queues the others in due_ with a start time; BeginFrame plays queued pulses once their time
 * has come, so it must run every frame for a pattern to finish. Open acquires the device and Close
 * gives it back, and without a device Rumble does nothing.
 */
#include "engine/input/haptics.h"

#include <SDL.h>

#include <algorithm>
#include <span>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace eng {
namespace {

// Open and Close must use the same mask, so that each SDL subsystem started is also quit.
constexpr Uint32 kSubsystems = SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER;

/// One pulse of a pattern: when it starts after the first, and how hard each motor turns
/// (low: the slow heavy motor, high: the fast light one).
struct Pulse {
  // In seconds from the call to Play; 0 plays within that call.
  double after;
  float low;
  float high;
  int milliseconds;
};

constexpr Pulse kSelection[] = {{0, 0.0f, 0.3f, 10}};
constexpr Pulse kSuccess[] = {{0, 0.2f, 0.5f, 30}, {0.12, 0.3f, 0.8f, 40}};
constexpr Pulse kWarning[] = {{0, 0.5f, 0.8f, 40}, {0.15, 0.3f, 0.5f, 30}};
constexpr Pulse kFailure[] = {{0, 0.6f, 0.9f, 50}, {0.12, 0.6f, 0.9f, 50}, {0.24, 0.8f, 1.0f, 60}};
constexpr Pulse kLightImpact[] = {{0, 0.1f, 0.4f, 20}};
constexpr Pulse kMediumImpact[] = {{0, 0.4f, 0.6f, 30}};
constexpr Pulse kHeavyImpact[] = {{0, 0.8f, 1.0f, 40}};
constexpr Pulse kRigidImpact[] = {{0, 0.0f, 1.0f, 15}};
constexpr Pulse kSoftImpact[] = {{0, 0.5f, 0.1f, 40}};

std::span<const Pulse> PatternOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection: return kSelection;
    case HapticPreset::Success: return kSuccess;
    case HapticPreset::Warning: return kWarning;
    case HapticPreset::Failure: return kFailure;
    case HapticPreset::LightImpact: return kLightImpact;
    case HapticPreset::MediumImpact: return kMediumImpact;
    case HapticPreset::HeavyImpact: return kHeavyImpact;
    case HapticPreset::RigidImpact: return kRigidImpact;
    case HapticPreset::SoftImpact: return kSoftImpact;
  }
  return {};
}

// Scales 0 to 1 onto SDL's 16-bit range, so 0.5 gives 32767. The clamp matters because converting
// an out-of-range float to Uint16 is undefined.
Uint16 MotorSpeed(float strength) { return static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF); }

}  // namespace

Haptics::Haptics() = default;

Haptics::~Haptics() { Close(); }

void Haptics::Open() {
  // Once the subsystems are up a second call returns here even if no device was found, so there is
  // no new search until Close has run.
  if (hasDevice() || subsystemsUp_) return;
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    Log::Info("haptics: no vibration support ({}); presets play silently", SDL_GetError());
    return;
  }
  subsystemsUp_ = true;
  for (int i = 0; i < SDL_NumHaptics() && !device_; ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    // SDL plays a simple rumble only after HapticRumbleInit has succeeded, so a device that fails
    // any of these tests is closed and the next one tried.
    if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      device_ = haptic;
      Log::Info("haptics: {}", SDL_HapticName(i) ? SDL_HapticName(i) : "vibration device");
    } else if (haptic) {
      SDL_HapticClose(haptic);
    }
  }
  // Controllers are a fallback, searched only when no haptic device was kept.
  for (int i = 0; i < SDL_NumJoysticks() && !hasDevice(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(i);
    if (controller && SDL_GameControllerHasRumble(controller) == SDL_TRUE) {
      controller_ = controller;
      Log::Info("haptics: {}", SDL_GameControllerName(controller) ? SDL_GameControllerName(controller) : "controller");
    } else if (controller) {
      SDL_GameControllerClose(controller);
    }
  }
  if (!hasDevice()) Log::Info("haptics: no vibration device; presets play silently");
}

void Haptics::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled_) due_.clear();  // a pattern half played stops too
}

void Haptics::Play(HapticPreset preset) {
  if (!enabled_) return;
  // Recorded even when there is no device to vibrate; a disabled Haptics records nothing.
  lastPlayed_ = preset;
  ++playedCount_;
  // Read once so that the whole pattern shares one base: Failure played at 10 s has pulses at 10,
  // 10.12 and 10.24.
  double now = Now();
  for (const Pulse& pulse : PatternOf(preset)) {
    if (pulse.after <= 0) {
      Rumble(pulse.low, pulse.high, pulse.milliseconds);
    } else {
      due_.push_back({now + pulse.after, pulse.low, pulse.high, pulse.milliseconds});
    }
  }
}

void Haptics::BeginFrame() {
  if (due_.empty()) return;
  double now = Now();
  // The test plays a pulse as it removes it, so each is sent once. A pulse that falls between two
  // frames plays late, on the next one.
  std::erase_if(due_, [&](const Due& due) {
    if (due.at > now) return false;
    Rumble(due.low, due.high, due.milliseconds);
    return true;
  });
}

void Haptics::Quit() { Close(); }

void Haptics::Rumble(float low, float high, int milliseconds) {
  if (device_) {
    // This rumble takes a single strength, so the stronger motor value is used: 0.2 and 0.5 play
    // at 0.5.
    SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(device_), std::max(low, high), static_cast<Uint32>(milliseconds));
  } else if (controller_) {
    SDL_GameControllerRumble(static_cast<SDL_GameController*>(controller_), MotorSpeed(low), MotorSpeed(high),
                             static_cast<Uint32>(milliseconds));
  }
}

// Both Quit and the destructor come here. Clearing the pointers and the flag makes a second call
// harmless, and devices are closed before their subsystems go down.
void Haptics::Close() {
  due_.clear();
  if (device_) SDL_HapticClose(static_cast<SDL_Haptic*>(device_));
  if (controller_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
  device_ = controller_ = nullptr;
  if (subsystemsUp_) SDL_QuitSubSystem(kSubsystems);
  subsystemsUp_ = false;
}

double Haptics::Now() const { return Engine::Exists() ? Engine::Current().time().realtimeSinceStartup() : 0; }

}  // namespace eng
