/*
 * Boots the whole application on a temporary data folder with loopback sound, then checks the
 * sound and vibration switches, the two windows and what is heard in lobby, match and shop. The
 * fixture's constructor starts the application, so a test begins two simulated seconds in, and a
 * restart on the same folder shows what was stored. Tests raise clicks or inject keys, run frames,
 * and judge by object state, mixer levels or the rendered samples. Listening and counting starts
 * both run frames, so they also move the match on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "content/game/arena_data.h"
#include "content/sounds/sound_assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "engine/storage/save_data.h"
#include "engine/ui/widgets/button.h"
#include "game/match/tn_game_manager.h"
#include "game/ui/tn_game_ui.h"
#include "game/ux/quib_default_ux_settings.h"
#include "game/ux/quib_toggle.h"
#include "game/ux/sound_manager.h"
#include "packages/sound/sound_asset.h"
#include "packages/sound/sound_manager_settings.h"
#include "support/assets.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using game::QuibDefaultUxSettings;

/// Loudest sample and root mean square of a stretch of output.
struct Levels {
  double peak = 0;
  double rms = 0;
};

Levels Measure(const std::vector<float>& samples) {
  Levels levels;
  double sum = 0;
  for (float sample : samples) {
    levels.peak = std::max(levels.peak, static_cast<double>(std::abs(sample)));
    sum += static_cast<double>(sample) * sample;
  }
  // With no samples the division would be 0 / 0, a NaN that fails every threshold check without
  // saying why; rms stays 0 instead.
  if (!samples.empty()) levels.rms = std::sqrt(sum / static_cast<double>(samples.size()));
  return levels;
}

/// The application with the loopback sound output, booted in simulated time into the lobby;
/// it can be restarted on the same data folder.
class SoundSettingsTest : public ::testing::Test {
 protected:
  // The members below are initialized before this body runs, so Start can already use the folder
  // and the asset path.
  SoundSettingsTest() { Start(); }

  void Start() {
    // The old application goes before the new one is built. Assigning alone would construct the
    // second while the first still held the same data folder.
    application.reset();
    eng::EngineConfig config;
    config.dataDir = data.path();
    // Read again on each start, so a test can point `assets` elsewhere and call Restart to boot
    // from other files.
    config.assetsDir = assets;
    app::ApplicationOptions options;
    options.audio.output = eng::AudioOutput::Loopback;
    application = std::make_unique<app::Application>(config, options);
    engine().RunFor(2);
  }

  /// Quits as the host loop would, then starts again on the same data.
  void Restart() {
    // Shutdown needs the old application, which Start destroys. References taken from it earlier,
    // such as a toggle or the haptics, must be fetched again afterwards.
    engine().Shutdown();
    Start();
  }

  eng::Engine& engine() { return application->engine(); }
  QuibDefaultUxSettings& Ux() {
    auto settings = engine().resources().Load<QuibDefaultUxSettings>(QuibDefaultUxSettings::kResourceName);
    return *settings;
  }
  eng::SceneObject& SettingsWindow() { return *Ux().WindowSettings(); }
  eng::SceneObject& ExitWindow() { return *Ux().WindowExitGame(); }

  /// The button of that name under `root`, hidden or not.
  static eng::ui::Button& ButtonNamed(const eng::SceneObject& root, std::string_view name) {
    // The search is limited to `root` because names repeat: the settings window and the exit
    // window each have a "Close". The first match wins.
    for (auto* button : root.GetComponentsInChildren<eng::ui::Button>(true)) {
      if (button->object().name() == name) return *button;
    }
    // A misspelt or renamed button ends the test here with its name, so callers need no null
    // check.
    throw std::out_of_range(std::string(name));
  }
  game::QuibToggle& Toggle(std::string_view name) {
    return *ButtonNamed(SettingsWindow(), name).object().GetComponent<game::QuibToggle>();
  }
  // Raises the button's event directly, without a pointer, so it also works on hidden buttons:
  // tests flip the switches while the settings window is closed. The one frame lets the effects of
  // the click take place before the caller looks.
  void Click(const eng::SceneObject& root, std::string_view name) {
    ButtonNamed(root, name).clicked.Raise();
    engine().RunFrames(1);
  }

  // Press and release fall in separate frames, so the key is up again when the helper returns and
  // a second call is a new press.
  void PressBack() {
    auto& input = engine().Get<eng::Input>();
    input.InjectKey(eng::Key::Back, true);
    engine().RunFrames(1);
    input.InjectKey(eng::Key::Back, false);
    engine().RunFrames(1);
  }

  game::TNGameManager& Manager() { return engine().FindObjectOfType<content::ArenaData>()->gameManager; }
  void StartMatch() {
    Manager().StartGame();
    Manager().CompleteTutorial();
  }

  /// Runs `seconds` of frames, mixing what each frame plays.
  Levels Listen(double seconds) {
    auto& audio = engine().Get<eng::Audio>();
    std::vector<float> heard;
    // Counts on 60 frames to the simulated second, so 0.1 s is 6 frames. A fraction of a frame is
    // dropped.
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      engine().RunFrames(1);
      // One sixtieth of a second is mixed after each frame, which keeps the samples in step with
      // game time.
      auto block = audio.Render(eng::Audio::kLoopbackRate / 60);
      heard.insert(heard.end(), block.begin(), block.end());
    }
    return Measure(heard);
  }

  /// Runs `seconds` of frames and counts the times the named sound starts.
  int Starts(std::string_view name, double seconds) {
    auto* asset = content::sounds::Find(name);
    int starts = 0;
    // A sound already under way at the call is not a start, so the first comparison needs the
    // state before any frame has run.
    bool playing = asset->IsPlay();
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      engine().RunFrames(1);
      // Counts changes from silent to playing. From silence, the frames off, on, on, off, on give
      // 2; a sound triggered again while it still plays adds nothing.
      if (asset->IsPlay() && !playing) ++starts;
      playing = asset->IsPlay();
    }
    return starts;
  }

  // Reads the level in force on the mixer, not the stored switch, so it shows that a switch really
  // reached the sound.
  float GroupDb(const char* parameter) {
    auto settings = engine().resources().Load<pkg::SoundManagerSettings>(content::sounds::kSoundSettingsName);
    return settings->_globalMixer->GetFloat(parameter).value();
  }

  // Exists before the application is built, so errors logged during boot count in the tests' final
  // checks.
  test::LogCapture log;
  test::TempDir data;
  std::filesystem::path assets = test::AssetsDir();
  // Declared last and so destroyed first, while the data folder and the log capture still exist.
  std::unique_ptr<app::Application> application;
};

TEST_F(SoundSettingsTest, FirstStartTurnsBothSwitchesOnAndStoresThem) {
  auto& save = engine().Get<eng::SaveData>();
  EXPECT_TRUE(save.HasKey("OnSounds") && save.GetBool("OnSounds"));
  EXPECT_TRUE(save.HasKey("OnVibration") && save.GetBool("OnVibration"));
  EXPECT_TRUE(game::SoundManager::OnMusic());
  EXPECT_TRUE(engine().Get<eng::Haptics>().enabled());
  EXPECT_FALSE(SettingsWindow().activeSelf());
  EXPECT_FALSE(ExitWindow().activeSelf());
  EXPECT_FALSE(Ux().EnabledSystem());
  for (const char* name : {"ToggleSound", "ToggleVibro"}) {
    auto& toggle = Toggle(name);
    EXPECT_TRUE(toggle.State()) << name;
    // A switch that is on carries colorDisable and sits at x 25; one that is off carries
    // colorEnable and sits at -25.
    EXPECT_EQ(toggle.imageToggle->color, toggle.colorDisable) << name;
    EXPECT_EQ(toggle.imageToggle->object().GetComponent<eng::ui::RectTransform>()->anchoredPosition.x, 25) << name;
  }
  EXPECT_FLOAT_EQ(GroupDb("VolumeMusic"), -6);
  EXPECT_FLOAT_EQ(GroupDb("VolumeEffects"), -3);
  EXPECT_FLOAT_EQ(GroupDb("VolumeUI"), -2);
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

// The ad settings are read when the ad scheduler asks for them and by nothing else, so a
// damaged file turns interstitials off and leaves the game its sounds.
TEST_F(SoundSettingsTest, ADamagedAdSettingsFileLeavesTheGameItsSounds) {
  test::TempDir damaged;
  std::filesystem::copy(test::AssetsDir(), damaged.path(), std::filesystem::copy_options::recursive);
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // the restart reads it.
  std::ofstream(damaged.path() / "settings" / "RemoteSettings.json", std::ios::trunc)
      << R"({"defaultCooldown": 1e300})";
  assets = damaged.path();
  // Drops what the constructor's boot logged, so the messages checked below come from the restart
  // on the damaged copy.
  log.errors.clear();
  log.infos.clear();
  Restart();

  EXPECT_TRUE(content::sounds::Find("music_lobby")->IsPlay());
  EXPECT_GT(Listen(1).rms, 0.005) << "the lobby is heard";
  StartMatch();
  EXPECT_GT(Listen(3).rms, 0.01) << "and so is the match";
  EXPECT_NE(std::find(log.infos.begin(), log.infos.end(), "Sound Manager успешно инициализировался!"), log.infos.end());
  // Stops the test on any other count, since the next line indexes the first error.
  ASSERT_EQ(log.errors.size(), 1u) << ::testing::PrintToString(log.errors);
  EXPECT_NE(log.errors[0].find("RemoteSettings.json"), std::string::npos) << log.errors[0];
}

TEST_F(SoundSettingsTest, TheGearOpensTheSettingsWindowAndItsCrossClosesIt) {
  auto* lobby = engine().FindObjectOfType<game::TNGameUI>();
  ASSERT_NE(lobby, nullptr);
  Click(lobby->object(), "Settings");
  EXPECT_TRUE(SettingsWindow().activeInHierarchy());
  EXPECT_TRUE(Ux().EnabledSystem());
  Click(SettingsWindow(), "Close");
  EXPECT_FALSE(SettingsWindow().activeSelf());
}

TEST_F(SoundSettingsTest, SwitchesSurviveAQuitFromTheExitWindowAndARestart) {
  Click(SettingsWindow(), "ToggleSound");
  Click(SettingsWindow(), "ToggleVibro");
  EXPECT_FALSE(game::SoundManager::OnMusic());
  EXPECT_FLOAT_EQ(GroupDb("VolumeMusic"), eng::kSilenceDb);
  auto& haptics = engine().Get<eng::Haptics>();
  // Taken after the switch is off, so the attempt on the next line is the only one that could
  // raise it.
  const int played = haptics.playedCount();
  haptics.Play(eng::HapticPreset::HeavyImpact);
  EXPECT_EQ(haptics.playedCount(), played) << "vibration off plays no preset";

  PressBack();
  ASSERT_TRUE(ExitWindow().activeInHierarchy());
  // Only raises the quit request; the engine keeps running until Restart shuts it down in the host
  // loop's place.
  Click(ExitWindow(), "Quit");
  EXPECT_TRUE(engine().quitRequested());
  Restart();

  // A first start turns both switches on, so finding them off shows that the values came from the
  // data folder.
  EXPECT_FALSE(game::SoundManager::OnMusic());
  EXPECT_FALSE(game::SoundManager::OnVibration());
  EXPECT_FALSE(engine().Get<eng::Haptics>().enabled());
  for (const char* parameter : {"VolumeMusic", "VolumeEffects", "VolumeUI"}) {
    EXPECT_FLOAT_EQ(GroupDb(parameter), eng::kSilenceDb) << parameter;
  }
  auto& sound = Toggle("ToggleSound");
  EXPECT_FALSE(sound.State());
  EXPECT_EQ(sound.imageToggle->color, sound.colorEnable);
  EXPECT_EQ(sound.imageToggle->object().GetComponent<eng::ui::RectTransform>()->anchoredPosition.x, -25);

  Click(SettingsWindow(), "ToggleSound");
  Click(SettingsWindow(), "ToggleVibro");
  EXPECT_FLOAT_EQ(GroupDb("VolumeMusic"), -6);
  EXPECT_TRUE(engine().Get<eng::Haptics>().enabled());
  EXPECT_TRUE(engine().Get<eng::SaveData>().GetBool("OnSounds"));
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

TEST_F(SoundSettingsTest, TheBackKeyOpensTheExitWindowInTheLobbyAndInAMatch) {
  PressBack();
  EXPECT_TRUE(ExitWindow().activeInHierarchy());
  PressBack();
  EXPECT_TRUE(ExitWindow().activeInHierarchy()) << "a second press leaves it open";
  Click(ExitWindow(), "Stay");
  EXPECT_FALSE(ExitWindow().activeSelf());
  EXPECT_FALSE(engine().quitRequested());

  StartMatch();
  engine().RunFor(1);
  PressBack();
  EXPECT_TRUE(ExitWindow().activeInHierarchy());
  Click(ExitWindow(), "Close");
  EXPECT_FALSE(ExitWindow().activeSelf());
}

TEST_F(SoundSettingsTest, AMatchIsHeardCleanTheSoundSwitchSilencesItAndTheVerdictSounds) {
  auto& arena = *engine().FindObjectOfType<content::ArenaData>();
  ASSERT_NE(arena.playerData.clipCollisionBullet, nullptr);
  ASSERT_NE(arena.rivalData.clipCollisionBullet, nullptr);
  EXPECT_NE(arena.playerData.clipCollisionBullet->Source(), nullptr);

  const Levels lobby = Listen(1);
  EXPECT_GT(lobby.rms, 0.005);
  EXPECT_TRUE(content::sounds::Find("music_lobby")->IsPlay()) << "the lobby has its music";
  StartMatch();
  const Levels match = Listen(6);
  EXPECT_GT(match.rms, 0.01);
  EXPECT_LT(match.peak, 0.9) << "no clipping";
  EXPECT_TRUE(content::sounds::Find("music_match")->IsPlay());
  EXPECT_FALSE(content::sounds::Find("music_lobby")->IsPlay());
  // A busy moment: a bomb and a spring taken as balls land and the next one flies.
  for (const char* sound : {"bomb_burst", "spring", "impact_player", "impact_player", "impact_rival", "ball_launch"}) {
    // No frame runs between these calls, so all six effects start together and pile up in the same
    // stretch of output.
    content::sounds::Play(sound);
  }
  const Levels busy = Listen(2);
  EXPECT_LT(busy.peak, 1.0) << "a pile of effects over the music stays below full scale";

  Click(SettingsWindow(), "ToggleSound");
  Listen(0.1);  // what was already under way fades out
  // A peak of 1e-4 is 80 dB below full scale, which leaves room for rounding but not for an
  // audible sound.
  EXPECT_LT(Listen(2).peak, 1e-4) << "switched off, nothing is heard";
  Click(SettingsWindow(), "ToggleSound");
  EXPECT_GT(Listen(1).rms, 0.005) << "switched on again, the match is heard";

  // Gives the match up to 7800 frames, 130 simulated seconds, to end by itself; the assertion
  // after the loop tells an ending from a timeout.
  for (int frame = 0; frame < 130 * 60 && Manager().CurrentGameState() != game::TNGameState::LevelComplete; ++frame) {
    engine().RunFrames(1);
  }
  ASSERT_EQ(Manager().CurrentGameState(), game::TNGameState::LevelComplete);
  EXPECT_FALSE(content::sounds::Find("music_match")->IsPlay());
  // Nobody steers the match, so either verdict is accepted.
  EXPECT_TRUE(content::sounds::Find("win")->IsPlay() || content::sounds::Find("lose")->IsPlay()) << "the verdict";
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

TEST_F(SoundSettingsTest, PaintTheShopAPurchaseAndTheLastSecondsOfAMatchAreHeard) {
  auto& arena = *engine().FindObjectOfType<content::ArenaData>();
  auto& canvas = arena.ui.GameUI()->object();
  EXPECT_EQ(Starts("block_pop", 1), 0) << "the lobby paints nothing";
  StartMatch();
  EXPECT_GT(Starts("block_pop", 10), 0) << "blocks taking paint from the first landings";

  arena.playerData.Resources(1000);
  Click(canvas, "Shop");
  EXPECT_TRUE(content::sounds::Find("card_pop")->IsPlay()) << "the shop pops open";
  Click(canvas, "Split ball");
  // Shows that the purchase was paid for, not merely that its sound played.
  EXPECT_LT(arena.playerData.Resources(), 1000);
  EXPECT_TRUE(content::sounds::Find("purchase")->IsPlay());

  // Only the interface group is left on, so what is heard is the clock.
  auto settings = engine().resources().Load<pkg::SoundManagerSettings>(content::sounds::kSoundSettingsName);
  settings->DisableMixer(pkg::SoundAssetType::Music);
  settings->DisableMixer(pkg::SoundAssetType::Effects);
  Listen(2);  // the chime rings out
  EXPECT_LT(Listen(2).peak, 1e-4) << "far from the end the clock is quiet";
  // Restarts the clock at 6 seconds. After 1.2 s it stands at 4.8, past the tick at 5; the next
  // 4.3 s take it to 0.5, past 4, 3, 2 and 1, hence four starts.
  arena.ui.StartLevel(6);
  EXPECT_GT(Listen(1.2).peak, 0.01) << "the first of the last five seconds is heard";
  EXPECT_EQ(Starts("countdown_tick", 4.3), 4) << "and each of the four after it ticks";
  // The count is not needed; the extra second carries the clock from 0.5 past zero, so the level
  // can complete.
  Starts("countdown_tick", 1);
  EXPECT_EQ(Manager().CurrentGameState(), game::TNGameState::LevelComplete);
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

}  // namespace
