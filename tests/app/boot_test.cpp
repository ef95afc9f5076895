#include <gtest/gtest.h>

#include <algorithm>

#include "app/application.h"
#include "content/consoles/log_console.h"
#include "core/devtools/quib_fps.h"
#include "core/settings/quib_game_settings.h"
#include "core/settings/quib_game_settings_cloud.h"
#include "core/splash/quib_splash_screen.h"
#include "core/startup/quib_game_core.h"
#include "core/startup/quib_loader.h"
#include "core/utilities/quib_time.h"
#include "engine/render/camera.h"
#include "packages/device_tools/hardware/quib_hardware_info.h"
#include "platform/services/services.h"
#include "support/assets.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using core::QuibGameCore;
using State = core::QuibLoader::QuibLoaderState;

std::vector<std::string> Names(const std::vector<eng::SceneObject*>& objects) {
  std::vector<std::string> names;
  for (auto* object : objects) names.push_back(object->name());
  return names;
}

std::vector<std::string> ChildNames(const eng::Transform& parent) {
  std::vector<std::string> names;
  for (auto* child : parent.children()) names.push_back(child->object().name());
  return names;
}

eng::SceneObject* RootNamed(eng::Scene& scene, std::string_view name) {
  for (auto* object : scene.rootObjects()) {
    if (object->name() == name) return object;
  }
  return nullptr;
}

/// A run of the shipped game with its save data in `data`.
eng::EngineConfig GameConfig(const test::TempDir& data) {
  eng::EngineConfig config;
  config.dataDir = data.path();
  config.assetsDir = test::AssetsDir();
  return config;
}

// Boots the whole application in simulated time and follows it from the start hooks to the
// game scene: the core's states, the loader's states, the splash texts, and what is left.
TEST(Boot, WalksTheLoaderIntoTheGameScene) {
  test::LogCapture log;
  test::TempDir data;
  app::Application application(GameConfig(data));
  auto& engine = application.engine();

  // The boot scene has loaded: the core waits for its systems and the splash is on its way.
  EXPECT_EQ(QuibGameCore::State(), QuibGameCore::CoreState::LoadedWaitSystems);
  auto* camera = engine.FindObjectOfType<eng::Camera>();
  ASSERT_NE(camera, nullptr);
  eng::Ref<eng::Camera> bootCamera(camera);

  std::vector<State> states;
  std::vector<std::string> splashTexts;
  bool splashWasActive = false;
  eng::Vec4 paintedColor{};
  for (int frame = 0; frame < 60 * 3; ++frame) {
    engine.Frame();
    if (auto* loader = engine.FindObjectOfType<core::QuibLoader>()) {
      if (states.empty() || states.back() != loader->State()) states.push_back(loader->State());
    }
    if (auto* splash = engine.FindObjectOfType<core::QuibSplashScreen>()) {
      const std::string& shown = splash->textLoaded->text();
      if (splashTexts.empty() || splashTexts.back() != shown) splashTexts.push_back(shown);
      splashWasActive |= engine.scenes().active() == &splash->object().scene();
    }
    if (bootCamera) paintedColor = bootCamera->clearColor;
  }

  // Each state polled once a frame; `LoadingSaveLoad` passes within the frame it begins.
  std::vector<State> expected{State::WaitSplash,
                              State::LoadingAnalytics,
                              State::LoadingDebugUi,
                              State::LoadingAdditionalSystems,
                              State::LoadingExternalPackages,
                              State::LoadedCore,
                              State::LoadedGame};
  EXPECT_EQ(states, expected);
  EXPECT_TRUE(splashWasActive);
  EXPECT_FLOAT_EQ(paintedColor.g, 0xdb / 255.0f);  // the splash colour of the settings
  std::vector<std::string> texts{"", "Проверка обновлений...", "Загрузка завершена!"};
  EXPECT_EQ(splashTexts, texts);
  EXPECT_EQ(QuibGameCore::State(), QuibGameCore::CoreState::LoadedAllSystems);

  // What remains: the boot scene without camera or loader, the game scene active, the splash
  // and the loader scene gone, and the framework's persistent objects.
  auto& scenes = engine.scenes();
  ASSERT_EQ(scenes.count(), 2u);
  EXPECT_EQ(scenes.At(0).name(), "Boot");
  EXPECT_EQ(scenes.At(1).name(), "Game");
  EXPECT_EQ(scenes.active(), &scenes.At(1));
  EXPECT_TRUE(scenes.At(0).rootObjects().empty()) << ::testing::PrintToString(Names(scenes.At(0).rootObjects()));
  auto gameObjects = Names(scenes.At(1).rootObjects());
  for (const char* name : {"Main Camera", "Sea", "GameData", "GameLoader", "GameUi"}) {
    EXPECT_NE(std::find(gameObjects.begin(), gameObjects.end(), name), gameObjects.end()) << name;
  }
  EXPECT_FALSE(bootCamera);

  auto& kept = scenes.persistent();
  auto keptNames = Names(kept.rootObjects());
  std::sort(keptNames.begin(), keptNames.end());
  EXPECT_EQ(keptNames, (std::vector<std::string>{"GameAnalytics", "QuibDefaultUxCore", "SoundManager",
                                                 "[Quib] GameCore", "[Quib] Singletons"}));
  auto* singletons = RootNamed(kept, "[Quib] Singletons");
  ASSERT_NE(singletons, nullptr);
  std::vector<std::string> services{
      "[Quib] Quib.QuibCore.Scripts.QuibAsync.Threads.QuibMainThreadDispatcherPlayMode",
      "[Quib] Quib.QuibCore.Scripts.QuibUpdateLoop",
      "[Quib] Quib.QuibCore.Scripts.QuibAsync.QuibCoroutines",
      "[Quib] Quib.QuibCore.Scripts.QuibAsync.QuibCoroutineQueue",
      "[Quib] Quib.QuibCore.Scripts.GameSettings.QuibGameSettings",
      "[Quib] Quib.QuibCore.Quib.QuibCore.Scripts.GameAnalytics.Application.QuibAnalyticsApplication",
      "[Quib] Quib.QuibCore.QuibUiManager",
      "[Quib] Quib.QuibCore.QuibUsesGameSettings",
      "[Quib] Quib.QuibCore.Scripts.GameSettings.QuibGameSettingsCloud",
      "[Quib] Quib.QuibCore.Scripts.Ads.QuibRemoteConfigLoad",
      "[Quib] GameLoader",
      "[Quib] Quib.QuibCore.LegacySoundManager",
  };
  EXPECT_EQ(ChildNames(singletons->transform()), services);

  // The services start-up signs in once 5 s of real time and a second of game time have passed.
  EXPECT_FALSE(core::QuibGameSettings::ServicesInitializedAndAuthorized());
  engine.RunFor(4);
  EXPECT_TRUE(core::QuibGameSettings::ServicesInitializedAndAuthorized());
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
  // Every settings asset the framework reads is among the resources.
  for (const auto& line : log.infos) EXPECT_EQ(line.find("Not Loaded"), std::string::npos) << line;
}

// One process boots the application again and starts from nothing: the earlier run's
// stopwatches, handles and listeners are gone with its engine.
TEST(Boot, ASecondRunStartsAfresh) {
  test::LogCapture log;
  std::vector<std::size_t> configListeners;
  for (int run = 0; run < 2; ++run) {
    test::TempDir data;
    eng::EngineConfig config;
    config.dataDir = data.path();
    config.assetsDir = test::AssetsDir();
    app::Application application(config);
    EXPECT_EQ(core::QuibTime::GetTime("run"), 0.0f);
    EXPECT_FALSE(pkg::QuibHardwareInfo::Instance().assigned());
    configListeners.push_back(core::QuibGameSettingsCloud::ConfigUpdated().size());
    // What a run leaves behind: a stopwatch, a hardware score, a listener never unsubscribed.
    core::QuibTime::StartTimer("run");
    application.engine().CreateObject("Hardware").AddComponent<pkg::QuibHardwareInfo>();
    core::QuibGameSettingsCloud::ConfigUpdated().Subscribe([](plat::ConfigOrigin) {});
    application.engine().RunFor(2);
    EXPECT_EQ(QuibGameCore::State(), QuibGameCore::CoreState::LoadedAllSystems);
    EXPECT_EQ(application.engine().scenes().active()->name(), "Game");
  }
  EXPECT_EQ(configListeners[1], configListeners[0]);
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

// A debug run shows the frame-rate readout and the console of the latest log lines under the
// persistent root; a release run neither.
struct ConsoleCase {
  bool debug;
  std::vector<std::string> consoles;
};

class BootConsoles : public testing::TestWithParam<ConsoleCase> {};

TEST_P(BootConsoles, DebugRunsShowBothConsoles) {
  test::LogCapture log;
  test::TempDir data;
  eng::EngineConfig config = GameConfig(data);
  config.debugBuild = GetParam().debug;
  app::Application application(config);
  auto& engine = application.engine();
  engine.RunFor(2);
  auto* singletons = RootNamed(engine.scenes().persistent(), "[Quib] Singletons");
  ASSERT_NE(singletons, nullptr);
  std::vector<std::string> consoles;
  for (const auto& name : ChildNames(singletons->transform())) {
    if (name.ends_with("Console")) consoles.push_back(name);
  }
  EXPECT_EQ(consoles, GetParam().consoles);
  EXPECT_EQ(engine.FindObjectOfType<core::QuibFps>() != nullptr, GetParam().debug);
  auto* console = engine.FindObjectOfType<content::LogConsole>();
  ASSERT_EQ(console != nullptr, GetParam().debug);
  if (!console) return;

  for (const char* line : {"one", "two", "three"}) eng::Log::Info(line);
  eng::Log::Error("four");
  engine.Frame();
  EXPECT_EQ(console->text->text(), "two\nthree\n<color=#FF5470>four</color>") << "the latest lines, errors in red";
}

INSTANTIATE_TEST_SUITE_P(Builds, BootConsoles,
                         testing::Values(ConsoleCase{true, {"[Quib] FpsConsole", "[Quib] DebugConsole"}},
                                         ConsoleCase{false, {}}));

}  // namespace

// An address given on the command line wins over the settings asset's.
TEST(Boot, TheGivenRemoteAddressIsUsed) {
  test::TempDir data;
  eng::EngineConfig config;
  config.dataDir = data.path();
  config.assetsDir = test::AssetsDir();
  app::ApplicationOptions options;
  options.remoteConfigUrl = "file://" + (data.path() / "remote.json").string();
  app::Application application(config, options);
  application.engine().RunFor(2);
  EXPECT_EQ(plat::Services::Current().remoteConfigUrl(), options.remoteConfigUrl);
}
