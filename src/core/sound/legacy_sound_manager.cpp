/*
 * Plays music and effects through audio sources on objects it creates, and answers the feedback
 * events from OnEnable on. It keeps hold of the single music source and of the looping effects,
 * while a one-off effect is handed to the engine for delayed destruction and not tracked. The
 * switches in Settings are read from a JSON file on enable and decide whether a new sound may
 * start. Kept sources are tested before use, because their objects can go away on their own.
 */
#include "core/sound/legacy_sound_manager.h"

#include <algorithm>

#include "core/sound/feedback_events.h"
#include "core/startup/quib_loader.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/storage/posix_file_system.h"
#include "engine/storage/save_file.h"

namespace core {
namespace {

// Gives <dataDir>/QuibSound/sound.settings, the one path that loading, saving and resetting share.
std::filesystem::path SettingsFile() {
  return eng::engine().config().dataDir / LegacySoundManager::_saveFolderName / LegacySoundManager::_saveFileName;
}

}  // namespace

// Only queues the work. The singleton is made when the loader runs its first-priority list, so
// this has to be called before that stage.
void LegacySoundManager::RegisterAtStartup() {
  QuibLoader::Lists().SystemsInitializeFuncListFirstPriority.Add([] {
    InstantiateSingleton(true);
    eng::Log::Info("Sound Manager Init");
  });
}

void LegacySoundManager::OnEnable() {
  QuibSingleton::OnEnable();
  auto& events = FeedbackEvents::Current();
  _soundEvents = events.sound.Subscribe(*this, [this](const std::shared_ptr<eng::AudioClip>& clip,
                                                      eng::AudioMixerGroup* group, float volume, float pitch) {
    // The event gives volume before pitch while PlaySound takes pitch first; all are floats, so a
    // swap would still compile. Feedback sounds play at the manager's own position, unlooped, each
    // on a new source.
    PlaySound(clip, transform().position(), pitch, 0, 0, volume, false, nullptr, group);
  });
  _gameEvents = events.game.Subscribe(*this, [this](std::string_view name) { OnGameEvent(name); });
  LoadSoundSettings();
  _loopingSounds.clear();
}

void LegacySoundManager::OnDisable() {
  if (!HasInstance()) return;
  _soundEvents.Disconnect();
  _gameEvents.Disconnect();
}

void LegacySoundManager::LoadSoundSettings() {
  std::filesystem::path file = SettingsFile();
  if (!std::filesystem::exists(file)) return;
  eng::PosixFileSystem files;
  nlohmann::json stored = eng::SaveFile(file, files).Load();
  // Both switches must be present and boolean. A file with only one of them changes neither, and
  // Settings keeps its current values.
  if (!stored.contains("MusicOn") || !stored.contains("SfxOn")) return;
  if (!stored["MusicOn"].is_boolean() || !stored["SfxOn"].is_boolean()) return;
  Settings = {stored["MusicOn"].get<bool>(), stored["SfxOn"].get<bool>()};
}

void LegacySoundManager::SaveSoundSettings() const {
  std::filesystem::path file = SettingsFile();
  // With an error code, a folder that cannot be made does not throw here; only a failed write is
  // logged.
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  eng::PosixFileSystem files;
  nlohmann::json stored = {{"MusicOn", Settings.MusicOn}, {"SfxOn", Settings.SfxOn}};
  if (auto failed = eng::SaveFile(file, files).Write(stored.dump())) {
    eng::Log::Warning("Sound Manager: the sound settings were not saved: {}", *failed);
  }
}

// Deletes the file but leaves Settings in memory as it is, so a later save writes the current
// switches back. A missing file is no error.
void LegacySoundManager::ResetSoundSettings() const {
  std::error_code error;
  std::filesystem::remove(SettingsFile(), error);
}

// Switching off mutes the source instead of stopping it, so switching on again needs no new
// source. With no source yet, only the switch changes.
void LegacySoundManager::SetMusic(bool on) {
  Settings.MusicOn = on;
  if (on) {
    UnmuteBackgroundMusic();
  } else {
    MuteBackgroundMusic();
  }
}

// The switch is looked at when a sound starts, so effects already playing go on.
void LegacySoundManager::SetSfx(bool on) {
  Settings.SfxOn = on;
  SaveSoundSettings();
}

// Makes a new object on every call; the caller decides how long it lives.
eng::AudioSource& LegacySoundManager::NewTempAudio(eng::Vec3 position) {
  auto& object = engine().CreateObject("TempAudio");
  object.transform().SetPosition(position);
  return object.AddComponent<eng::AudioSource>();
}

// With music off and no source yet, nothing is made and the clip is not remembered. With music off
// and a source present, the source is stopped and takes the new volume and loop flag, but is not
// started.
void LegacySoundManager::PlayBackgroundMusic(const std::shared_ptr<eng::AudioClip>& clip, bool loop) {
  if (_backgroundMusic) {
    // The playing source keeps its own clip.
    _backgroundMusic->Stop();
  } else if (Settings.MusicOn) {
    auto& source = NewTempAudio(eng::Vec3(0));
    source.clip = clip;
    _backgroundMusic = source;
  }
  if (!_backgroundMusic) return;
  _backgroundMusic->volume = MusicVolume;
  _backgroundMusic->loop = loop;
  if (Settings.MusicOn) _backgroundMusic->Play();
}

eng::Ref<eng::AudioSource> LegacySoundManager::PlaySound(const std::shared_ptr<eng::AudioClip>& clip,
                                                         eng::Vec3 position, bool loop) {
  if (!Settings.SfxOn) return nullptr;
  auto& source = NewTempAudio(position);
  source.clip = clip;
  source.volume = SfxVolume;
  source.loop = loop;
  source.Play();
  if (loop) {
    _loopingSounds.emplace_back(source);
  } else {
    engine().Destroy(source.object(), clip ? clip->length() : 0);
  }
  return source;
}

eng::Ref<eng::AudioSource> LegacySoundManager::PlaySound(const std::shared_ptr<eng::AudioClip>& clip,
                                                         eng::Vec3 position, float pitch, float pan, float spatialBlend,
                                                         float volumeMultiplier, bool loop,
                                                         const eng::Ref<eng::AudioSource>& reuse,
                                                         eng::AudioMixerGroup* group) {
  if (!Settings.SfxOn || !clip) return nullptr;
  // Decides who ends the source: one made here is destroyed after its clip unless it loops, a
  // reused one is left to the caller.
  const bool made = !reuse;
  eng::AudioSource& source = made ? NewTempAudio(position) : *reuse;
  source.transform().SetPosition(position);
  source.SetTime(0);
  source.clip = clip;
  source.pitch = pitch;
  source.spatialBlend = spatialBlend;
  source.panStereo = pan;
  source.volume = SfxVolume * volumeMultiplier;
  source.loop = loop;
  // Without a group, a reused source keeps the output it had before.
  if (group) source.output = *group;
  source.Play();
  if (loop) {
    _loopingSounds.emplace_back(source);
  } else if (made) {
    engine().Destroy(source.object(), clip->length());
  }
  return source;
}

void LegacySoundManager::StopLoopingSound(const eng::Ref<eng::AudioSource>& source) {
  if (!source) return;
  // Drops every entry for this source, since PlaySound lists a reused source again each time it is
  // started as a loop.
  std::erase_if(_loopingSounds, [&source](const eng::Ref<eng::AudioSource>& kept) { return kept == source; });
  engine().Destroy(source->object());
}

// Stops the sources but keeps their objects and list entries; StopLoopingSound is what removes and
// destroys one.
void LegacySoundManager::StopAllLoopingSounds() {
  for (auto& source : _loopingSounds) {
    if (source) source->Stop();
  }
}

// Reaches only the tracked loops, so one-off effects are not muted. Entries whose source is gone
// are skipped.
void LegacySoundManager::MuteLooping(bool muted) {
  for (auto& source : _loopingSounds) {
    if (source) source->mute = muted;
  }
}

void LegacySoundManager::MuteBackgroundMusic() {
  if (_backgroundMusic) _backgroundMusic->mute = true;
}

void LegacySoundManager::UnmuteBackgroundMusic() {
  if (_backgroundMusic) _backgroundMusic->mute = false;
}

void LegacySoundManager::PauseBackgroundMusic() {
  if (_backgroundMusic) _backgroundMusic->Pause();
}

void LegacySoundManager::ResumeBackgroundMusic() {
  if (_backgroundMusic) _backgroundMusic->Play();
}

void LegacySoundManager::StopBackgroundMusic() {
  if (!_backgroundMusic) return;
  _backgroundMusic->Stop();
  // Forgetting the source lets the next PlayBackgroundMusic make a new one with the clip it is
  // given.
  _backgroundMusic.Reset();
}

// Acts on these two exact names and ignores others; with MuteSfxOnPause off, neither has an
// effect.
void LegacySoundManager::OnGameEvent(std::string_view name) {
  if (!MuteSfxOnPause) return;
  if (name == "inventoryOpens") MuteAllSfx();
  if (name == "inventoryCloses") UnmuteAllSfx();
}

}  // namespace core
