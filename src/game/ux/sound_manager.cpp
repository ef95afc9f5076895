/*
 * Keeps the switches in one state object held by the engine, which every accessor here reads or
 * writes through Stored.
 */
#include "game/ux/sound_manager.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/haptics.h"

namespace game {
namespace {
/// The switches of the engine's run.
struct Switches {
  bool onVibration = false;
  bool onMusic = true;
  bool onSounds = true;
  eng::Event<bool> onMusicUpdate;
};

Switches& Stored() { return eng::engine().State<Switches>(); }
}  // namespace

bool SoundManager::OnMusic() { return Stored().onMusic; }

void SoundManager::OnMusic(bool value) {
  Stored().onMusic = value;
  eng::Log::Info("Set state music: {}", value ? "True" : "False");
}

bool SoundManager::OnVibration() { return Stored().onVibration; }

void SoundManager::OnVibration(bool value) {
  Stored().onVibration = value;
  // Without haptics the value is still stored, but nothing here passes it on until the next write.
  if (auto* haptics = eng::engine().Find<eng::Haptics>()) haptics->SetEnabled(value);
}

bool& SoundManager::OnSounds() { return Stored().onSounds; }

eng::Event<bool>& SoundManager::OnMusicUpdate() { return Stored().onMusicUpdate; }

}  // namespace game
