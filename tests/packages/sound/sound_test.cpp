/*
 * Starts the sound manager over assets registered as engine resources and checks what it wires,
 * logs and plays. Assets are made in code from sine clips and are mostly added before
 * SoundManager::Initialize, which gives those with a clip a source and looks up the settings. The
 * base fixture collects log lines for comparison and by default has no audio output, so its tests
 * read the state of sources and effects. The derived one renders the loopback output and measures
 * how loud the clips' tone is.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_probe.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "packages/sound/fade.h"
#include "packages/sound/sound_asset.h"
#include "packages/sound/sound_manager.h"
#include "packages/sound/sound_manager_settings.h"

namespace {

using pkg::SoundAsset;
using pkg::SoundAssetType;

// Zero clips gives an asset that has nothing to play. The 440 Hz tone is the one Level listens
// for, so the two must change together.
std::shared_ptr<SoundAsset> Asset(const std::string& name, SoundAssetType type, int clips = 1, float seconds = 1) {
  auto asset = std::make_shared<SoundAsset>();
  asset->name = name;
  asset->_settings._assetType = type;
  for (int i = 0; i < clips; ++i) asset->InitClip(audio_probe::SineClip(440, seconds));
  return asset;
}

/// An engine with sound, the log's lines kept, and the resources content would give.
class SoundTest : public ::testing::Test {
 protected:
  explicit SoundTest(eng::AudioOutput output = eng::AudioOutput::None) {
    engine.Add(std::make_unique<eng::Audio>(eng::AudioConfig{output}));
    sink = eng::Log::AddSink([this](eng::LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
  }
  // The sink writes into lines through this, so it has to go before the members do. Engine
  // shutdown comes after it and is not recorded.
  ~SoundTest() override { eng::Log::RemoveSink(sink); }
  void Add(const std::shared_ptr<eng::Object>& resource, const std::string& name) {
    engine.resources().Add(name, resource);
  }
  // The whole line must match, so a changed message in the sound package has to be changed in
  // these tests too.
  bool Logged(eng::LogLevel level, const std::string& text) const {
    for (auto& [at, line] : lines) {
      if (at == level && line == text) return true;
    }
    return false;
  }
  std::vector<std::pair<eng::LogLevel, std::string>> lines;
  int sink = 0;
  eng::Engine engine{{}};
};

TEST_F(SoundTest, TheManagerGivesEveryAssetASourceAndSaysWhatIsMissing) {
  auto click = Asset("Click", SoundAssetType::UI);
  auto empty = Asset("Empty", SoundAssetType::Effects, 0);
  Add(click, "Click");
  Add(empty, "Empty");
  pkg::SoundManager::Initialize();
  auto* manager = pkg::SoundManager::Instance();
  ASSERT_NE(manager, nullptr);
  // In English the three messages say that the manager started successfully, that the asset holds
  // no sounds, and that settings must be loaded for it to work properly. Missing settings are an
  // error in the log but do not stop playback.
  EXPECT_TRUE(Logged(eng::LogLevel::Info, "Sound Manager успешно инициализировался!"));
  EXPECT_TRUE(Logged(eng::LogLevel::Error, "Empty: There are no sounds in the asset!!"));
  EXPECT_TRUE(Logged(eng::LogLevel::Error, "Sound Manager: Для корректной работы необходимо загрузить настройки!"));
  EXPECT_EQ(manager->Settings(), nullptr);
  ASSERT_NE(click->Source(), nullptr);
  EXPECT_EQ(click->Source()->transform().parent(), &manager->transform());
  EXPECT_EQ(empty->Source(), nullptr);
  EXPECT_EQ(manager->AssetsOf(SoundAssetType::Effects).size(), 1u) << "kept though it has no clip";
  empty->Play();  // nothing to play, and no failure
  click->Play();
  EXPECT_TRUE(click->IsPlay()) << "sounds play without settings";

  pkg::SoundManager::Initialize();
  EXPECT_EQ(pkg::SoundManager::Instance(), manager) << "one manager a run";
}

struct OtherSettings : eng::DataAsset {};

TEST_F(SoundTest, AResourceThatCannotBeMadeIsNamedAndTheOtherSoundsPlay) {
  auto& resources = engine.resources();
  // A damaged settings file of another package, read on first use, as content's are.
  resources.AddFactory("RemoteSettings", []() -> std::shared_ptr<OtherSettings> {
    throw std::runtime_error("RemoteSettings.json: key 'defaultCooldown' is out of range");
  });
  // Factories run when the manager looks for sounds, and one that throws must cost only its own
  // sound.
  resources.AddFactory("Hiss", []() -> std::shared_ptr<SoundAsset> { throw std::runtime_error("no samples"); });
  resources.AddFactory("Click", [] { return Asset("Click", SoundAssetType::UI); });
  pkg::SoundManager::Initialize();
  // A source on this object shows that Load returns the instance the manager wired, not a second
  // one from the factory.
  auto click = resources.Load<SoundAsset>("Click");
  ASSERT_NE(click->Source(), nullptr);
  click->Play();
  EXPECT_TRUE(click->IsPlay());
  int errors = 0;
  for (auto& [level, line] : lines) {
    if (level != eng::LogLevel::Error) continue;
    ++errors;
    EXPECT_EQ(line.find("RemoteSettings"), std::string::npos) << "a sound look-up leaves other kinds alone";
  }
  EXPECT_EQ(errors, 2) << "the sound that failed, and the missing settings";
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](auto& line) {
    return line.first == eng::LogLevel::Error && line.second.find("Hiss") != std::string::npos &&
           line.second.find("no samples") != std::string::npos;
  }));
  EXPECT_TRUE(Logged(eng::LogLevel::Info, "Sound Manager успешно инициализировался!"));
}

/// An effect that cannot be wired, so that the manager's start-up fails part way.
struct UnwiredEffect : pkg::SoundEffect {
  void Initialize(SoundAsset& /*asset*/) override { throw std::runtime_error("cannot wire"); }
  std::unique_ptr<pkg::SoundEffect> Clone() const override { return std::make_unique<UnwiredEffect>(); }
};

TEST_F(SoundTest, TheManagerSaysItStartedOnlyWhenItDid) {
  auto hum = Asset("Hum", SoundAssetType::Music);
  hum->_effects.push_back(std::make_unique<UnwiredEffect>());
  Add(hum, "Hum");
  // The exception from the effect does not leave Initialize, which is called bare here; the
  // missing success line is what shows the failure.
  pkg::SoundManager::Initialize();
  EXPECT_FALSE(Logged(eng::LogLevel::Info, "Sound Manager успешно инициализировался!"));
}

TEST_F(SoundTest, OfSeveralSettingsTheFirstIsUsed) {
  auto first = std::make_shared<pkg::SoundManagerSettings>();
  first->name = "Main";
  Add(first, "Main");
  Add(std::make_shared<pkg::SoundManagerSettings>(), "Other");
  pkg::SoundManager::Initialize();
  // Main is first both by order of adding and by name. The warning says that the project has
  // several sound settings and names the one in use.
  EXPECT_EQ(pkg::SoundManager::Instance()->Settings(), first.get());
  EXPECT_TRUE(Logged(eng::LogLevel::Warning,
                     "Sound Manager: В проекте несколько настроек звуков! Используются настройки: Main"));
}

TEST_F(SoundTest, MusicRestartsUnlessItWaitsForTheEnd) {
  pkg::SoundManager::Initialize();
  // The clip lasts 2 seconds, so half a second in it is still playing when Play comes again: the
  // time drops to about 0 without waiting and stays near 0.5 with it.
  for (bool wait : {false, true}) {
    auto music = Asset("Music", SoundAssetType::Music, 1, 2);
    music->_settings._waitPlay = wait;
    // An asset made after start-up gets its source through this call.
    pkg::SoundManager::Instance()->AddAssets(music);
    music->Play();
    engine.RunFor(0.5);
    music->Play();
    float position = music->Source()->time();
    if (wait) {
      EXPECT_GT(position, 0.4f) << "a waiting sound ignores Play while it plays";
    } else {
      EXPECT_LT(position, 0.05f) << "music starts again";
    }
  }
}

TEST_F(SoundTest, ARandomPickFromOneClipIsThatClip) {
  auto shot = Asset("Shot", SoundAssetType::Effects);
  shot->_settings._isRandomSound = true;
  Add(shot, "Shot");
  pkg::SoundManager::Initialize();
  for (int i = 0; i < 5; ++i) {
    shot->Play();
    EXPECT_EQ(shot->Source()->clip, shot->_audioClips[0]);
  }
}

TEST_F(SoundTest, AFadeFollowsItsCurveWithinTheVolumeAndALoopKeepsItFromNinetyPercent) {
  auto loop = Asset("Loop", SoundAssetType::Music, 1, 1);
  loop->_settings._isLoop = true;
  loop->_settings._volume = 0.8f;
  auto fade = std::make_unique<pkg::Fade>();
  fade->_fade = eng::Curve::Linear(0, 0, 1, 2);  // rises past the volume at 0.4
  loop->_effects.push_back(std::move(fade));
  Add(loop, "Loop");
  pkg::SoundManager::Initialize();
  loop->Play();
  // The curve gives 0.5 at 0.25 seconds. At 0.6 it gives 1.2, which is cut to 0.8. At 1.1 the clip
  // is 0.1 into its second pass, where the curve would be down at 0.2, but a fade completed at 90
  // % leaves the volume alone.
  engine.RunFor(0.25);
  EXPECT_NEAR(loop->Source()->volume, 0.5f, 0.05f);
  engine.RunFor(0.35);
  EXPECT_FLOAT_EQ(loop->Source()->volume, 0.8f) << "cut at the asset's volume";
  engine.RunFor(0.5);  // past 90 % and into the second pass
  EXPECT_FLOAT_EQ(loop->Source()->volume, 0.8f);
  EXPECT_TRUE(loop->_effects[0]->IsCompletedEffect);
  loop->Play();
  EXPECT_FALSE(loop->_effects[0]->IsCompletedEffect) << "a new start runs the curve again";
  // With the curve restarted the volume is about 0.2 here; without a restart it would still be
  // 0.8.
  engine.RunFor(0.1);
  EXPECT_LT(loop->Source()->volume, 0.3f);
}

TEST_F(SoundTest, ASoloCopyPlaysOnItsOwnAndAPointTakesItsSourceAlong) {
  auto voice = Asset("Voice", SoundAssetType::Music, 1, 2);
  auto fade = std::make_unique<pkg::Fade>();
  fade->_fade = eng::Curve::Constant(0.25f);
  voice->_effects.push_back(std::move(fade));
  Add(voice, "Voice");
  pkg::SoundManager::Initialize();
  auto solo = voice->GetSoloSource();
  ASSERT_NE(solo->Source(), nullptr);
  EXPECT_NE(solo->Source(), voice->Source());
  EXPECT_EQ(pkg::SoundManager::Instance()->AssetsOf(SoundAssetType::Music).size(), 2u) << "registered";

  // ClearUp on the copy must not touch the original's effects. With the constant curve of 0.25,
  // the two volumes tell whose fade still runs.
  solo->ClearUp();
  voice->Play();
  solo->Play();
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(voice->Source()->volume, 0.25f) << "the original's fade still ticks";
  EXPECT_FLOAT_EQ(solo->Source()->volume, 1.0f) << "the copy's fade is unwired";

  auto& point = engine.CreateObject("Point");
  point.transform().SetPosition(eng::Vec3(3, 0, 4));
  // The source becomes a child of the point and so is destroyed with it; afterwards Play on the
  // asset does nothing and is no failure.
  voice->SetTargetPoint(point.transform());
  EXPECT_EQ(voice->Source()->transform().parent(), &point.transform());
  EXPECT_EQ(voice->Source()->transform().position(), eng::Vec3(3, 0, 4));
  engine.Destroy(point);
  engine.RunFrames(2);
  EXPECT_EQ(voice->Source(), nullptr) << "gone with the point";
  voice->Play();
  EXPECT_FALSE(voice->IsPlay());
  EXPECT_TRUE(solo->IsPlay()) << "the copy plays on";
}

TEST_F(SoundTest, TheMixerGroupsGoSilentAndComeBack) {
  auto settings = std::make_shared<pkg::SoundManagerSettings>();
  settings->_globalMixer = std::make_shared<eng::AudioMixer>();
  // EnableMixer has to restore this level, and a value other than 0 shows that it comes from the
  // settings.
  settings->_mixerSettings._defaultVolumeEffects = -6;
  auto& effects = settings->_globalMixer->AddGroup("Effects");
  settings->_globalMixer->ExposeVolume("VolumeEffects", effects);
  settings->DisableMixer(SoundAssetType::Effects);
  EXPECT_EQ(settings->_globalMixer->GetFloat("VolumeEffects"), -80.0f);
  settings->EnableMixer(SoundAssetType::Effects);
  EXPECT_EQ(settings->_globalMixer->GetFloat("VolumeEffects"), -6.0f);
  EXPECT_THROW(settings->EnableMixer(static_cast<SoundAssetType>(7)), std::out_of_range);
}

/// Heard through the loopback device.
class SoundLevelTest : public SoundTest {
 protected:
  SoundLevelTest() : SoundTest(eng::AudioOutput::Loopback) {}
  // Rendering moves playback on, so a clip has to outlast the measurements made on it; the default
  // of one second leaves room.
  double Level() {
    engine.RunFrames(1);
    return audio_probe::ToneLevel(audio_probe::Split(engine.Get<eng::Audio>().Render(4800)).left, 440);
  }
};

TEST_F(SoundLevelTest, EffectsLayerUnlessTheyWait) {
  engine.CreateObject("Ears").AddComponent<eng::AudioListener>();
  auto once = Asset("Once", SoundAssetType::Effects);
  auto twice = Asset("Twice", SoundAssetType::Effects);
  auto waiting = Asset("Waiting", SoundAssetType::Effects);
  waiting->_settings._waitPlay = true;
  for (auto& asset : {once, twice, waiting}) Add(asset, asset->name);
  pkg::SoundManager::Initialize();

  once->Play();
  double single = Level();
  // Stopped so that it does not add to the next measurement.
  once->StopClip();
  twice->Play();
  // No frame passes between the two plays, so the equal tones run in step and add to twice the
  // single level; tones out of step would add to less.
  twice->Play();
  EXPECT_NEAR(Level(), 2 * single, 0.1 * single) << "two one-shots at once";
  twice->StopClip();
  waiting->Play();
  waiting->Play();
  EXPECT_NEAR(Level(), single, 0.1 * single) << "the second is ignored while the first plays";
}

}  // namespace
