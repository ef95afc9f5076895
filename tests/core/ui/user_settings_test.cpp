/*
 * Follows on/off settings from the saved value to the row that shows them and back from a click to
 * the save. Tests first add settings to the shared asset, then start the service, which restores
 * or creates their states, and last build the menu, whose rows appear in the next frame. A click
 * passes from the button to the toggle, to the setting and into the save. The recorded state
 * changes and log lines show how often and in what order this happens. Two tests without the
 * fixture cover absent parts and start-up registration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/base/quib_root_for_singletons.h"
#include "core/startup/quib_loader.h"
#include "core/ui/quib_settings_ui.h"
#include "core/ui/quib_user_settings.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets/button.h"
#include "support/engine_run.h"

namespace {

using core::QuibElementUserSetup;
using core::QuibSettingsUi;
using core::QuibUserGameSetup;
using core::QuibUsesGameSettings;
using Kind = eng::PointerEvent::Kind;

// Each call makes a texture of its own, so the on and off sprites can be told apart by pointer.
eng::ui::Sprite Sprite() { return {std::make_shared<eng::ui::Texture>(1, 1, eng::ui::Texture::Format::Rgba8)}; }

/// Each row is a label, and a toggle whose button sits 100 units above the previous row's.
class UserSettings : public ::testing::Test {
 protected:
  UserSettings() {
    input = &run.engine.Add(std::make_unique<eng::Input>());
    run.engine.Add(std::make_unique<eng::Ui>());
    settings = std::make_shared<core::QuibUserGameSettingsSo>();
    run.engine.resources().Add("QuibUserGameSettings", settings);
    // The template only stores the function; it runs for each row when the menu builds it, and
    // takes the sprites and the row counter from the fixture at that time. The counter sets the
    // height, so row 1 sits at y = 100.
    rowTemplate = std::make_shared<eng::Template>("Row", [this](eng::SceneObject& root) {
      root.AddComponent<eng::ui::RectTransform>().Place({0, 0}, {0, 100.0f * rows++}, {200, 80});
      auto& row = root.AddComponent<QuibElementUserSetup>();
      row.nameSetup = root.AddComponent<eng::ui::Label>();
      auto& image = root.AddComponent<eng::ui::Image>();
      auto& toggle = root.AddComponent<core::QuibUiToggle>();
      toggle.imageController = image;
      toggle.onToggle = on;
      toggle.offToggle = off;
      auto* held = &toggle;
      root.AddComponent<eng::ui::Button>().clicked.Subscribe([held] { held->Click(); });
      row.toggle = toggle;
    });
  }
  // Adds a setting to the asset and records its changes in `heard`, as in "Sound on". It has to be
  // called before Start, as the service goes through the list when it starts. Two settings may be
  // given the same id and then share one saved value.
  std::shared_ptr<QuibUserGameSetup> Setting(const std::string& id, const std::string& name) {
    auto setup = std::make_shared<QuibUserGameSetup>();
    setup->Id = id;
    setup->Name = name;
    setup->StateChange.AddPersistentListener(
        [this, name](bool value) { heard.push_back(name + (value ? " on" : " off")); });
    settings->setups.push_back(setup);
    return setup;
  }
  // Creates the service and gives it the frame it needs to set the states; a value meant to be
  // restored must be saved before this.
  void Start() {
    run.Open();
    QuibUsesGameSettings::InstantiateSingleton(true);
    run.engine.Frame();
  }
  // Returns a menu whose rows are not built yet. The caller can still change its template or
  // content, and then has to run a frame.
  QuibSettingsUi& Menu(bool active = true) {
    auto& canvas = run.engine.CreateObject("Canvas");
    canvas.AddComponent<eng::ui::Canvas>();
    canvas.SetActive(active);
    auto& menu = canvas.AddComponent<QuibSettingsUi>();
    menu.prefabSetupElement = rowTemplate;
    menu.contentMenuSetup = canvas;
    return menu;
  }
  // Aims at the middle of a row 200 wide and 80 high: row 1 is hit at (100, 140).
  void Tap(int row) {
    eng::Vec2 at{100, 40.0f + 100.0f * static_cast<float>(row)};
    input->InjectPointer({Kind::Down, at, 0});
    input->InjectPointer({Kind::Up, at, 0});
    run.engine.Frame();
  }
  // Picks out the log lines that report a state being set, one for each time a setting takes a
  // value.
  std::vector<std::string> SetLines() const {
    std::vector<std::string> lines;
    std::copy_if(run.log.infos.begin(), run.log.infos.end(), std::back_inserter(lines),
                 [](const std::string& line) { return line.find(" set state ") != std::string::npos; });
    return lines;
  }

  test::EngineRun run;
  eng::Input* input = nullptr;
  std::shared_ptr<core::QuibUserGameSettingsSo> settings;
  std::shared_ptr<eng::Template> rowTemplate;
  eng::ui::Sprite on = Sprite(), off = Sprite();
  int rows = 0;
  std::vector<std::string> heard;
};

TEST_F(UserSettings, AFirstStartTurnsEverySettingOnAndSavesIt) {
  auto sound = Setting("sound", "Sound");
  auto hints = Setting("hints", "Hints");
  Start();
  EXPECT_TRUE(sound->State());
  EXPECT_TRUE(hints->State());
  EXPECT_EQ(heard, (std::vector<std::string>{"Sound on", "Hints on"}));
  // A setting with no saved value starts on, and that default is written back at once. Reading
  // with false as the fallback proves that true really comes from the save.
  EXPECT_TRUE(run.save->HasKey("sound"));
  EXPECT_TRUE(run.save->GetBool("hints", false));
  EXPECT_EQ(SetLines(), (std::vector<std::string>{"Sound set state True", "Hints set state True"}));
}

TEST_F(UserSettings, AStoredValueIsRestoredAndShownByTheRow) {
  // Saved before the start, so it must win over the default of on.
  run.save->SetBool("sound", false);
  auto sound = Setting("sound", "Sound");
  auto twin = Setting("sound", "Twin");  // one key for both
  Start();
  EXPECT_EQ(heard, (std::vector<std::string>{"Sound off", "Twin off"}));
  // Writes the shared key, while the first setting keeps its own state in memory. Its row is
  // therefore still off although the save now says true, which shows that rows follow the setting
  // and not the save.
  twin->SetState(true);
  EXPECT_TRUE(run.save->GetBool("sound", false));

  Menu();
  run.engine.Frame();
  auto rowsBuilt = run.engine.FindObjectsOfType<QuibElementUserSetup>();
  ASSERT_EQ(rowsBuilt.size(), 2u);
  EXPECT_EQ(rowsBuilt[0]->nameSetup->text(), "Sound");
  EXPECT_FALSE(rowsBuilt[0]->toggle->StateToggle());
  EXPECT_EQ(rowsBuilt[0]->toggle->imageController->sprite.texture, off.texture);
  EXPECT_EQ(rowsBuilt[1]->toggle->imageController->sprite.texture, on.texture);
  EXPECT_NE(std::find(run.log.infos.begin(), run.log.infos.end(), "Кнопка настроек получачила значение False"),
            run.log.infos.end());
}

TEST_F(UserSettings, AClickReachesTheSettingBeforeTheToggleStoresIt) {
  auto sound = Setting("sound", "Sound");
  Start();
  Menu();
  run.engine.Frame();
  auto* row = run.engine.FindObjectOfType<QuibElementUserSetup>();
  ASSERT_NE(row, nullptr);
  // Holds what the toggle reports while the setting is announcing its change, which happens in the
  // middle of the click.
  std::vector<bool> seenByTheSetting;
  sound->StateChange.AddListener([&](bool) { seenByTheSetting.push_back(row->toggle->StateToggle()); });
  // Starting from on, the click first turns the setting off and saves it, then updates the toggle
  // and its picture. A listener that reads the toggle during the change gets the old value and
  // should use its argument.
  Tap(0);
  EXPECT_FALSE(sound->State());
  EXPECT_FALSE(run.save->GetBool("sound", true));
  EXPECT_EQ(seenByTheSetting, std::vector<bool>{true});  // the toggle still held the old value
  EXPECT_FALSE(row->toggle->StateToggle());
  EXPECT_EQ(row->toggle->imageController->sprite.texture, off.texture);
  // The second tap must go back to on, which works only if the toggle stored the off value from
  // the first.
  Tap(0);
  EXPECT_TRUE(sound->State());
  EXPECT_EQ(heard, (std::vector<std::string>{"Sound on", "Sound off", "Sound on"}));
}

TEST_F(UserSettings, ARowEnabledAfterItWasBuiltListensTwice) {
  auto sound = Setting("sound", "Sound");
  Start();
  auto& menu = Menu();
  auto& content = run.engine.CreateObject("Content", &menu.transform());
  content.SetActive(false);  // the rows are built hidden: their enable comes later
  menu.contentMenuSetup = content;
  run.engine.Frame();
  content.SetActive(true);
  auto rowsBuilt = run.engine.FindObjectsOfType<QuibElementUserSetup>();
  ASSERT_EQ(rowsBuilt.size(), 1u);
  auto* row = rowsBuilt.front();
  // Building the row adds one listener and the later enable adds another.
  EXPECT_EQ(row->toggle->handleState.listenerCount(), 2u);
  // Drops the "Sound on" from the start, leaving only what the click causes.
  heard.clear();
  Tap(0);
  // Both listeners get the same new value, so the setting is turned off twice and does not flip
  // back to on.
  EXPECT_EQ(heard, (std::vector<std::string>{"Sound off", "Sound off"}));
  EXPECT_EQ(SetLines().size(), 3u);  // the start, then two for one click

  content.SetActive(false);  // disabling drops the run-time listeners only
  EXPECT_EQ(row->toggle->handleState.listenerCount(), 0u);
  EXPECT_EQ(row->toggle->handleState.persistentListenerCount(), 0u);
  // Since the disable removed both listeners, enabling again adds just one, and the doubling is
  // gone.
  content.SetActive(true);
  EXPECT_EQ(row->toggle->handleState.listenerCount(), 1u);
}

TEST_F(UserSettings, ARowTemplateWithoutItsRowComponentIsReported) {
  Setting("sound", "Sound");
  Start();
  // The template is replaced before the frame that builds the rows. Its root lacks the component
  // that a row is filled through, which must end in a logged error naming the template.
  Menu().prefabSetupElement = std::make_shared<eng::Template>("Bare", [](eng::SceneObject&) {});
  run.engine.Frame();
  EXPECT_TRUE(run.log.ErrorContains("the settings row template 'Bare' has no QuibElementUserSetup"));
}

TEST(UserSettingsMissing, WithoutTheAssetOrTheServiceTheMenuBuildsNoRows) {
  test::EngineRun run;
  run.Open();
  // Counts how often the template is used, so 0 proves that no row was even begun.
  int rows = 0;
  auto menu = [&] {
    auto& object = run.engine.CreateObject("Menu");
    auto& settingsUi = object.AddComponent<QuibSettingsUi>();
    settingsUi.prefabSetupElement = std::make_shared<eng::Template>("Row", [&](eng::SceneObject&) { ++rows; });
    settingsUi.contentMenuSetup = object;
    run.engine.Frame();
  };
  menu();  // no service yet
  // From here on the service exists but finds no settings asset. The menu must cope with that as
  // it did with having no service at all.
  QuibUsesGameSettings::InstantiateSingleton(true);
  run.engine.Frame();
  menu();
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(QuibUsesGameSettings::Instance()->gameSettingsSo, nullptr);
  EXPECT_NE(
      std::find(run.log.infos.begin(), run.log.infos.end(), "QuibUsesGameSettings:QuibUserSettings Not Loaded == null"),
      run.log.infos.end());
}

TEST(UserSettingsStartup, TheFirstPriorityActionMakesTheServiceUnderTheRoot) {
  test::EngineRun run;
  run.Open();
  auto& list = core::QuibLoader::Lists().SystemsInitializeFuncListFirstPriority;
  // The list is shared by the whole program and may already hold actions, so the test compares
  // sizes and runs just the last entry.
  std::size_t before = list.size();
  // Registering only adds an action to the list; the service is made when that action is called.
  QuibUsesGameSettings::RegisterAtStartup();
  ASSERT_EQ(list.size(), before + 1);
  list.Snapshot().back()();
  ASSERT_TRUE(QuibUsesGameSettings::HasInstance());
  EXPECT_EQ(QuibUsesGameSettings::Instance()->object().name(), "[Quib] Quib.QuibCore.QuibUsesGameSettings");
  // A parent shows that the service was placed under another object and not at the top of the
  // scene.
  EXPECT_NE(QuibUsesGameSettings::Instance()->transform().parent(), nullptr);
  EXPECT_EQ(run.log.infos.back(), "Init user settings");
}

}  // namespace
