/*
 * Tests the default screens: a settings window with sound and vibration switches, and an exit
 * window opened by the back key. The fixture supplies input, haptics and a save file, and
 * registers a settings asset under the name the screens look up. Adding the host component then
 * builds the windows and applies the stored switches at once, so results are read without running
 * a frame. Save values and settings must therefore be ready before StartScreens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/engine_fixture.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "engine/storage/save_data.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ux/quib_default_ux.h"
#include "game/ux/quib_default_ux_settings.h"
#include "game/ux/quib_toggle.h"
#include "game/ux/sound_manager.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using game::QuibDefaultUxSettings;

/// Outlives the engine, which still writes the save as it shuts down.
struct Folder {
  test::TempDir data;
};

/// A switch with its knob, as the settings window holds it.
void AddToggle(eng::SceneObject& window, const char* name) {
  auto& holder = eng::ui::CreateElement(name, &window.transform());
  auto& knob = eng::ui::CreateElement("Knob", &holder.transform()).AddComponent<eng::ui::Image>();
  holder.AddComponent<game::QuibToggle>().imageToggle = knob;
}

// Folder stands first in the base list, so it is built before the engine and destroyed after it.
// With the order swapped, the folder would be gone when the engine writes the save at shutdown.
class DefaultUxTest : private Folder, public test::EngineTest {
 protected:
  DefaultUxTest() {
    engine.Add(std::make_unique<eng::Input>());
    engine.Add(std::make_unique<eng::Haptics>());
    // The engine owns the save data; the pointer is only for the tests to reach it.
    save = &engine.Add(std::make_unique<eng::SaveData>(data.path() / "save.json"));
  }

  /// The settings asset, with or without the two switches in its settings window.
  std::shared_ptr<QuibDefaultUxSettings> AddSettings(bool withToggles) {
    auto settings = std::make_shared<QuibDefaultUxSettings>();
    // The builder runs later, when the window is made, so the flag is captured by value.
    settings->prefabWindowSettings = std::make_shared<eng::Template>("Settings", [withToggles](eng::SceneObject& root) {
      if (!withToggles) return;
      AddToggle(root, "ToggleSound");
      AddToggle(root, "ToggleVibro");
    });
    settings->prefabWindowExitGame = std::make_shared<eng::Template>("Exit", [](eng::SceneObject&) {});
    // The two counters tell which sound event was raised and how often.
    settings->eventSoundSettings.handleEnablingSound.Subscribe([this] { ++enabling; });
    settings->eventSoundSettings.handleShutdownSound.Subscribe([this] { ++shutdown; });
    engine.resources().Add(QuibDefaultUxSettings::kResourceName, settings);
    return settings;
  }

  void StartScreens() { engine.CreateObject(game::QuibDefaultUx::kHostName).AddComponent<game::QuibDefaultUx>(); }

  // Finds a switch by its object's name. The search includes inactive children, since the settings
  // window is closed after the start. A missing switch throws, so a test cannot go on with a null.
  game::QuibToggle& Toggle(QuibDefaultUxSettings& settings, const char* name) {
    for (auto* toggle : settings.WindowSettings()->GetComponentsInChildren<game::QuibToggle>(true)) {
      if (toggle->object().name() == name) return *toggle;
    }
    throw std::out_of_range(name);
  }

  // Holds the key for one frame and releases it for the next, so that a second call counts as a
  // new press and not as a key held down.
  void PressBack() {
    auto& input = engine.Get<eng::Input>();
    input.InjectKey(eng::Key::Back, true);
    engine.RunFrames(1);
    input.InjectKey(eng::Key::Back, false);
    engine.RunFrames(1);
  }

  eng::SaveData* save = nullptr;
  int enabling = 0;
  int shutdown = 0;
};

// A switch with no stored value counts as on. Each start raises exactly one sound event, enabling
// or shutdown, and writes both switches back, even on a first start with an empty save.
TEST_F(DefaultUxTest, StoredSwitchesAreAppliedRaisedOnceAndWrittenBack) {
  struct Case {
    const char* name;
    std::optional<bool> sound, vibration;
  };
  for (const Case& c : {Case{"first start", {}, {}}, Case{"sound off", false, {}}, Case{"vibration off", {}, false},
                        Case{"both off", false, false}}) {
    SCOPED_TRACE(c.name);
    // The cases share one engine, so the save, the counters and the registered resources are
    // cleared each time. Otherwise a case would see the values or the settings asset of the one
    // before.
    save->DeleteAll();
    if (c.sound) save->SetBool("OnSounds", *c.sound);
    if (c.vibration) save->SetBool("OnVibration", *c.vibration);
    enabling = shutdown = 0;
    engine.resources().Clear();
    auto settings = AddSettings(true);
    // Capture begins before the screens start, because the music line is logged during the start.
    test::LogCapture log;
    StartScreens();
    const bool sound = c.sound.value_or(true);
    const bool vibration = c.vibration.value_or(true);
    const std::string musicLine = sound ? "Set state music: True" : "Set state music: False";
    EXPECT_NE(std::find(log.infos.begin(), log.infos.end(), musicLine), log.infos.end())
        << ::testing::PrintToString(log.infos);
    EXPECT_EQ(enabling, sound ? 1 : 0);
    EXPECT_EQ(shutdown, sound ? 0 : 1);
    EXPECT_EQ(game::SoundManager::OnMusic(), sound);
    EXPECT_EQ(engine.Get<eng::Haptics>().enabled(), vibration);
    EXPECT_TRUE(save->HasKey("OnSounds") && save->HasKey("OnVibration"));
    EXPECT_EQ(save->GetBool("OnSounds"), sound);
    EXPECT_EQ(save->GetBool("OnVibration"), vibration);
    EXPECT_EQ(Toggle(*settings, "ToggleSound").State(), sound);
    EXPECT_EQ(Toggle(*settings, "ToggleVibro").State(), vibration);
    // The window has been built, since its switches were just read, but it stays closed.
    EXPECT_FALSE(settings->WindowSettings()->activeSelf());
    EXPECT_EQ(settings->WindowSettings()->name(), "WindowSettings");
    EXPECT_EQ(settings->WindowExitGame()->name(), "WindowExitGame");
  }
  // Holds for all four starts together, as the errors gather over the whole test.
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

// The stored vibration value reaches the haptics without a switch to carry it. The sound event and
// the writing back do depend on the switches, so neither happens here.
TEST_F(DefaultUxTest, WithoutTheSwitchesTheStoredStateStillGatesTheHaptics) {
  save->SetBool("OnVibration", false);
  AddSettings(false);
  StartScreens();
  EXPECT_FALSE(engine.Get<eng::Haptics>().enabled());
  EXPECT_FALSE(game::SoundManager::OnVibration());
  EXPECT_TRUE(game::SoundManager::OnMusic());
  EXPECT_EQ(enabling + shutdown, 0) << "no switch, no sound event";
  EXPECT_FALSE(save->HasKey("OnSounds")) << "nothing is written back";
}

TEST_F(DefaultUxTest, TheBackKeyOpensTheExitWindowOnEveryPressAndBuildsOnce) {
  auto settings = AddSettings(true);
  StartScreens();
  int opened = 0;
  settings->eventOpenWindow.handleOpenWindowExit.Subscribe([&opened] { ++opened; });
  // The window exists as soon as the screens have started; the back key only shows it.
  auto* exit = settings->WindowExitGame();
  PressBack();
  EXPECT_TRUE(exit->activeSelf());
  EXPECT_TRUE(settings->EnabledSystem());
  // The window is already open at this second press, yet the open event is raised again.
  PressBack();
  EXPECT_EQ(opened, 2);
  settings->CloseWindowExitGame();
  // The enabled state follows the exit window: true while it is open, false once it closes.
  EXPECT_FALSE(settings->EnabledSystem());

  StartScreens();
  // The same pointer as before shows that the settings keep their window for a later host.
  EXPECT_EQ(settings->WindowExitGame(), exit) << "a second host builds nothing";
}

TEST_F(DefaultUxTest, WithoutItsSettingsTheScreensLogAndTheBackKeyDoesNothing) {
  // No settings asset has been registered, so the start ends with a single error line that names
  // both the core and the missing settings.
  StartScreens();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("QuibDefaultUxCore"), std::string::npos);
  EXPECT_NE(errors[0].find("QuibDefaultUx: Settings not found!"), std::string::npos);
  // The key press must get through without a window to open, and no switch may have been built.
  PressBack();
  EXPECT_EQ(engine.FindObjectOfType<game::QuibToggle>(), nullptr);
  EXPECT_TRUE(game::SoundManager::OnMusic()) << "the initial switches stay";
  EXPECT_FALSE(game::SoundManager::OnVibration());
}

}  // namespace
