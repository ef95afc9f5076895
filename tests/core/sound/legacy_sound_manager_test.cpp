/*
 * Checks the older sound manager on an engine with no audio output: its saved switches, its
 * one-shot and looping effects, and its background music. Effects play on temporary objects that
 * vanish when the clip ends, so callers hold references that turn empty instead of pointers. Other
 * code reaches the manager through feedback events as well as direct calls. Background music uses
 * one source of its own, with separate rules for muting and stopping.
 */
#include "core/sound/legacy_sound_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/sound/feedback_events.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/wave.h"
#include "engine/engine.h"
#include "support/temp_dir.h"

namespace {

using core::LegacySoundManager;

// Sets up the audio service and an open scene before the singleton is made, since its object needs
// a scene to live in. The two silent clips last half a second each, which the timing below relies
// on.
class LegacySoundManagerTest : public ::testing::Test {
 protected:
  LegacySoundManagerTest() {
    engine.Add(std::make_unique<eng::Audio>(eng::AudioConfig{eng::AudioOutput::None}));
    engine.scenes().Register({"Main", "", [](eng::Scene&) {}});
    engine.scenes().LoadNow("Main");
    LegacySoundManager::InstantiateSingleton(false);
  }

  static eng::EngineConfig Config(const std::filesystem::path& folder) {
    eng::EngineConfig config;
    config.dataDir = folder;
    return config;
  }
  LegacySoundManager& Manager() { return *LegacySoundManager::Instance(); }
  std::filesystem::path File() const {
    return data.path() / LegacySoundManager::_saveFolderName / LegacySoundManager::_saveFileName;
  }

  // Declared before the engine, which receives this path on construction and is destroyed first,
  // so the folder outlasts it.
  test::TempDir data;
  eng::Engine engine{Config(data.path())};
  std::shared_ptr<eng::AudioClip> clip = std::make_shared<eng::AudioClip>("Blip", eng::synth::Silence(0.5f));
  std::shared_ptr<eng::AudioClip> other = std::make_shared<eng::AudioClip>("Other", eng::synth::Silence(0.5f));
};

TEST_F(LegacySoundManagerTest, OnlyTheEffectsSwitchIsSavedAndLoaded) {
  auto& manager = Manager();
  EXPECT_TRUE(manager.IsMusicOn() && manager.IsSfxOn());
  manager.SetMusic(false);
  EXPECT_FALSE(std::filesystem::exists(File())) << "the music switch alone does not save";
  // Saving writes both switches, so the music state changed earlier reaches the file only now.
  manager.SetSfx(false);
  ASSERT_TRUE(std::filesystem::exists(File()));

  // Overwrites the values in memory, so that the ones read back can only have come from the file.
  manager.Settings = {true, true};
  manager.LoadSoundSettings();
  EXPECT_FALSE(manager.IsMusicOn()) << "saved with the effects switch";
  EXPECT_FALSE(manager.IsSfxOn());

  manager.ResetSoundSettings();
  EXPECT_FALSE(std::filesystem::exists(File()));
  manager.Settings = {true, true};
  manager.LoadSoundSettings();
  EXPECT_TRUE(manager.IsMusicOn() && manager.IsSfxOn()) << "no file leaves the settings as they are";
}

TEST_F(LegacySoundManagerTest, EffectsPlayOnThrowawaySourcesUnlessSwitchedOff) {
  auto& manager = Manager();
  eng::Ref<eng::AudioSource> once = manager.PlaySound(clip, eng::Vec3(1, 2, 3), false);
  ASSERT_TRUE(once);
  EXPECT_EQ(once->object().name(), "TempAudio");
  EXPECT_EQ(once->transform().position(), eng::Vec3(1, 2, 3));
  EXPECT_TRUE(once->isPlaying());
  eng::Ref<eng::AudioSource> looping = manager.PlaySound(clip, eng::Vec3(0), true);
  // 0.7 s is longer than the 0.5 s clip, so the one-shot source is gone while the looping one
  // lives on.
  engine.RunFor(0.7);
  EXPECT_FALSE(once) << "gone after the clip's length";
  manager.StopLoopingSound(once);  // a handle kept past its end is harmless
  // The expired reference is passed as the source to reuse; since it is empty, the manager makes a
  // new one.
  EXPECT_TRUE(manager.PlaySound(clip, eng::Vec3(0), 1, 0, 0, 1, false, once, nullptr)) << "a fresh source instead";
  ASSERT_TRUE(looping);
  // Just the looping sound is tracked, not the one-shots. The inventory events below act on it by
  // muting, so it continues when the inventory closes.
  EXPECT_EQ(manager.LoopingSounds().size(), 1u);

  core::FeedbackEvents::Current().game.Raise("inventoryOpens");
  EXPECT_TRUE(looping->mute);
  core::FeedbackEvents::Current().game.Raise("inventoryCloses");
  EXPECT_FALSE(looping->mute);
  manager.StopLoopingSound(looping);
  // The object goes at the end of a frame, so the reference is checked only after one has run.
  engine.RunFrames(1);
  EXPECT_FALSE(looping);
  EXPECT_TRUE(manager.LoopingSounds().empty());

  manager.SfxOff();
  EXPECT_FALSE(manager.PlaySound(clip, eng::Vec3(0), false));
  EXPECT_FALSE(manager.PlaySound(clip, eng::Vec3(0), 1, 0, 0, 1, false, nullptr, nullptr));
}

TEST_F(LegacySoundManagerTest, AFeedbackSoundPlaysWithItsGroupVolumeAndPitch) {
  eng::AudioMixer mixer;
  auto& group = mixer.AddGroup("Effects");
  Manager().SfxVolume = 0.5f;
  core::FeedbackEvents::Current().sound.Raise(clip, &group, 0.8f, 1.5f);
  auto* played = engine.FindObjectOfType<eng::AudioSource>();
  ASSERT_NE(played, nullptr);
  EXPECT_EQ(played->output.Get(), &group);
  // The event's volume is scaled by the manager's: 0.8 × 0.5 = 0.4. Pitch passes through
  // unchanged.
  EXPECT_FLOAT_EQ(played->volume, 0.4f);
  EXPECT_FLOAT_EQ(played->pitch, 1.5f);
  EXPECT_TRUE(played->isPlaying());
}

TEST_F(LegacySoundManagerTest, BackgroundMusicKeepsItsFirstClip) {
  auto& manager = Manager();
  manager.MusicOff();
  manager.PlayBackgroundMusic(clip, true);
  EXPECT_FALSE(manager.IsBackgroundMusicInScene()) << "no source is made while music is off";
  manager.MusicOn();
  // The earlier request made while music was off is not remembered, so it has to be made again.
  manager.PlayBackgroundMusic(clip, true);
  ASSERT_TRUE(manager.IsBackgroundMusicPlaying());
  auto* music = engine.FindObjectOfType<eng::AudioSource>();
  EXPECT_FLOAT_EQ(music->volume, 0.3f);
  EXPECT_TRUE(music->loop);
  // A second request keeps the existing source and its clip but does apply the new loop setting.
  manager.PlayBackgroundMusic(other, false);
  EXPECT_EQ(music->clip, clip);
  EXPECT_FALSE(music->loop);
  // Switching music off only mutes the source, which stays in the scene; stopping is what takes it
  // out, without waiting for a frame.
  manager.MusicOff();
  EXPECT_TRUE(music->mute);
  manager.StopBackgroundMusic();
  EXPECT_FALSE(manager.IsBackgroundMusicInScene());
}

}  // namespace
