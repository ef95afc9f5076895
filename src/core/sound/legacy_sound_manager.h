#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/base/quib_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/math/math.h"
#include "engine/scene/event.h"

namespace core {

/// The stored music and effects switches.
struct SoundSettings {
  bool MusicOn = true;
  bool SfxOn = true;
};

/// The framework's older sound player: background music, one-off and looping effects on
/// throwaway objects, and music and effects switches kept in a settings file of their own.
/// Made at every start under the persistent root; it answers the feedback events.
class LegacySoundManager : public QuibSingleton<LegacySoundManager> {
 public:
  static constexpr std::string_view kFullName = "Quib.QuibCore.LegacySoundManager";
  static constexpr const char* _saveFileName = "sound.settings";
  static constexpr const char* _saveFolderName = "QuibSound";

  /// The start hook: makes the singleton in the loader's first step.
  static void RegisterAtStartup();

  SoundSettings Settings;
  float MusicVolume = 0.3f;
  float SfxVolume = 1.0f;
  bool MuteSfxOnPause = true;

  bool IsMusicOn() const { return Settings.MusicOn; }
  void IsMusicOn(bool on) { Settings.MusicOn = on; }
  bool IsSfxOn() const { return Settings.SfxOn; }
  void IsSfxOn(bool on) { Settings.SfxOn = on; }

  void OnEnable() override;
  void OnDisable() override;

  void LoadSoundSettings();
  void SaveSoundSettings() const;
  void ResetSoundSettings() const;

  /// Switches the music without saving.
  void SetMusic(bool on);
  /// Switches the effects and saves.
  void SetSfx(bool on);
  void MusicOn() { SetMusic(true); }
  void MusicOff() { SetMusic(false); }
  void SfxOn() { SetSfx(true); }
  void SfxOff() { SetSfx(false); }

  /// Starts the music; a source already made plays its own clip again.
  void PlayBackgroundMusic(const std::shared_ptr<eng::AudioClip>& clip, bool loop);
  // The sources are handed out and taken back as references, since a one-off source goes with
  // its clip's end and a caller may still hold it.

  /// A sound at `position`, or none while effects are off.
  eng::Ref<eng::AudioSource> PlaySound(const std::shared_ptr<eng::AudioClip>& clip, eng::Vec3 position, bool loop);
  /// A sound with every setting, on `reuse` while it lives; none while effects are off or without a clip.
  eng::Ref<eng::AudioSource> PlaySound(const std::shared_ptr<eng::AudioClip>& clip, eng::Vec3 position, float pitch,
                                       float pan, float spatialBlend, float volumeMultiplier, bool loop,
                                       const eng::Ref<eng::AudioSource>& reuse, eng::AudioMixerGroup* group);
  /// Removes a looping source and destroys its object; a source already gone is left alone.
  void StopLoopingSound(const eng::Ref<eng::AudioSource>& source);
  void StopAllLoopingSounds();
  void MuteAllSfx() { MuteLooping(true); }
  void UnmuteAllSfx() { MuteLooping(false); }
  void MuteBackgroundMusic();
  void UnmuteBackgroundMusic();
  void PauseBackgroundMusic();
  void ResumeBackgroundMusic();
  void StopBackgroundMusic();
  bool IsBackgroundMusicInScene() const { return static_cast<bool>(_backgroundMusic); }
  bool IsBackgroundMusicPlaying() const { return _backgroundMusic && _backgroundMusic->isPlaying(); }
  const std::vector<eng::Ref<eng::AudioSource>>& LoopingSounds() const { return _loopingSounds; }

 private:
  eng::AudioSource& NewTempAudio(eng::Vec3 position);
  void MuteLooping(bool muted);
  void OnGameEvent(std::string_view name);

  eng::Ref<eng::AudioSource> _backgroundMusic;
  std::vector<eng::Ref<eng::AudioSource>> _loopingSounds;
  eng::Connection _soundEvents;
  eng::Connection _gameEvents;
};

}  // namespace core
