/*
 * Runs the framework's loader from boot to the end of the splash and checks its states, the order
 * of its initialization lists, its progress texts and its clean-up. The first fixture registers a
 * boot scene and a splash, lets each test adjust settings and lists, then boots and steps frames
 * until a wanted state is reached. Wall-clock time is separate from simulated time and moves only
 * when a test changes it. The second fixture drives the packet loader directly, with a short delay
 * between its steps, and records texts, haptic pulses and completions.
 */
#include <gtest/gtest.h>

#include "core/scenes/quib_scene_manager.h"
#include "core/settings/quib_game_settings.h"
#include "core/splash/quib_packet.h"
#include "core/splash/quib_packet_loader.h"
#include "core/splash/quib_splash_screen.h"
#include "core/startup/quib_game_core.h"
#include "core/startup/quib_loader.h"
#include "core/ui/quib_ui_manager.h"
#include "engine/input/haptics.h"
#include "engine/render/camera.h"
#include "platform/services/services.h"
#include "services/analytics/quib_analytics_application.h"
#include "support/engine_run.h"

namespace {

using core::QuibLoader;
using State = QuibLoader::QuibLoaderState;

/// The framework booted with a boot scene (camera and loader) and a splash, in simulated time,
/// without the game. Tests set the settings and lists before `Boot`.
class Loader : public ::testing::Test {
 protected:
  Loader() {
    settings->name = "QuibGameSettings";
    auto& engine = run.engine;
    // Stored under the name the loader looks for; once the resources are cleared, the loader never
    // leaves its first state.
    engine.resources().Add("QuibGameSettings", settings);
    engine.resources().Add("QuibUiManagerSettings", std::make_shared<core::QuibUiManagerSettings>());
    // The function runs during the boot, so it sees the packet loader as it is then; no test here
    // sets one, and the loader gets null.
    engine.scenes().Register({"Boot", "", [this](eng::Scene&) {
                                auto& camera = eng::engine().CreateObject("Main Camera").AddComponent<eng::Camera>();
                                auto& loader = eng::engine().CreateObject("QuibLoader").AddComponent<QuibLoader>();
                                loader.coreCamera = camera;
                                loader.packetLoader = packetLoader;
                              }});
    engine.scenes().Register({std::string(core::QuibGameSettingsSo::SplashScreenSceneName), "", [](eng::Scene&) {
                                eng::engine().CreateObject("SplashScreen").AddComponent<core::QuibSplashScreen>();
                              }});
    hooks = core::QuibGameCore::StartHooks();
    hooks.push_back({eng::StartPhase::SubsystemRegistration, &core::QuibUiManager::RegisterAtStartup});
  }
  // Builds a clock with a fixed start plus an offset. The offset is read at each call, so changing
  // the member moves the clock while the engine is running.
  eng::EngineConfig WallClockConfig() {
    eng::EngineConfig config;
    config.wallClock = [this] {
      return std::chrono::system_clock::time_point(std::chrono::hours(500000)) + wallElapsed;
    };
    return config;
  }
  void Boot() {
    run.engine.Boot(hooks);
    // Looked up only now, because the boot scene creates both objects during the boot.
    loader = run.engine.FindObjectOfType<QuibLoader>();
    camera = run.engine.FindObjectOfType<eng::Camera>();
  }
  /// Runs until the loader reaches `state` or is gone, at most `frames` frames.
  void RunUntil(State state, int frames = 600) {
    // The reference turns false once the loader is destroyed, which ends the loop before State is
    // called on it. Reaching the frame limit is not reported, so a test has to check the outcome
    // itself.
    for (int i = 0; i < frames && loader && loader->State() != state; ++i) run.engine.Frame();
  }
  void Register(std::function<void(core::QuibLoaderLists&)> add) {
    // The lists are filled during the boot, not when the test calls this. The hook holds a copy of
    // the function, but anything that function captured by reference must still exist at that
    // time.
    hooks.push_back({eng::StartPhase::SubsystemRegistration, [add] { add(QuibLoader::Lists()); }});
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (auto& line : received) texts.push_back(line);
    return texts;
  }

  std::vector<std::string> calls;
  std::vector<std::string> received;
  std::shared_ptr<core::QuibGameSettingsSo> settings = std::make_shared<core::QuibGameSettingsSo>();
  std::shared_ptr<core::QuibPacketLoader> packetLoader;
  std::vector<eng::StartHook> hooks;
  // Declared before the engine run, whose configuration installs a clock that reads it.
  std::chrono::milliseconds wallElapsed{0};
  test::EngineRun run{WallClockConfig(), false};
  // This and the camera read as false once their objects are destroyed, which the tests use to see
  // that they are gone.
  eng::Ref<QuibLoader> loader;
  eng::Ref<eng::Camera> camera;
};

TEST_F(Loader, WithoutPacketsItSaysLoadingOnceAndGoesOnAMillisecondLater) {
  settings->splashScreenColor = {0.2f, 0.8f, 0.9f, 1};
  Register([this](auto& lists) {
    // Added from an initialization function, when the core's instance already exists to own the
    // receiver and the loading text has not been sent yet.
    lists.SystemsInitializeFuncListFirstPriority.Add([this] {
      QuibLoader::AddProgressReceiver(*core::QuibGameCore::Instance(),
                                      [this](const std::string& text) { received.push_back(text); });
    });
  });
  Boot();
  RunUntil(State::WaitSplash);
  // The splash colour from the settings has been put on the camera that the boot scene handed to
  // the loader.
  EXPECT_FLOAT_EQ(camera->clearColor.g, 0.8f);
  RunUntil(State::LoadingExternalPackages);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Загрузка..."});
  // A frame lasts about 16.7 ms of simulated time, so a single one covers the millisecond.
  run.engine.Frame();
  EXPECT_EQ(loader->State(), State::LoadedCore);
  EXPECT_EQ(core::QuibGameCore::State(), core::QuibGameCore::CoreState::LoadedAllSystems);
}

TEST_F(Loader, AReceiverWhoseOwnerWasDestroyedIsSkipped) {
  eng::Ref<eng::SceneObject> owner;
  Register([this, &owner](auto& lists) {
    lists.SystemsInitializeFuncListFirstPriority.Add([this, &owner] {
      owner = eng::engine().CreateObject("Owner");
      // The prefix marks texts that arrive through the destroyed owner; one such entry would break
      // the comparison at the end.
      QuibLoader::AddProgressReceiver(*owner, [this](const std::string& text) { received.push_back("gone: " + text); });
      QuibLoader::AddProgressReceiver(*core::QuibGameCore::Instance(),
                                      [this](const std::string& text) { received.push_back(text); });
    });
    // This list runs a frame after the first-priority one, so the owner is destroyed after its
    // receiver was added and before the loading text is sent.
    lists.SystemsInitializeFuncList.Add([&owner] { eng::Destroy(*owner); });
  });
  Boot();
  RunUntil(State::LoadedCore);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Загрузка..."});
}

// Turning analytics off skips only Initialize: the factories still run, and so does the list that
// follows them. A factory that throws is logged and does not hold up the loader.
TEST_F(Loader, ProvidersAreMadeButNotStartedWhileAnalyticsIsOff) {
  struct Provider : svc::IAnalyticsProvider {
    explicit Provider(std::vector<std::string>& calls) : calls(calls) { calls.push_back("made"); }
    void Initialize(bool, eng::Component&) override { calls.push_back("started"); }
    std::vector<std::string>& calls;
  };
  settings->quibAnalyticsEnabled = false;
  Register([this](auto& lists) {
    lists.AnalyticsInitializeFuncList.Add([this] { return std::make_shared<Provider>(calls); });
    lists.AnalyticsInitializeFuncList.Add(
        []() -> std::shared_ptr<svc::IAnalyticsProvider> { throw std::runtime_error("no provider"); });
    lists.AfterAnalyticsInitializeFuncList.Add([this] { calls.push_back("after"); });
  });
  Boot();
  RunUntil(State::LoadedGame);
  EXPECT_EQ(calls, (std::vector<std::string>{"made", "after"}));
  EXPECT_TRUE(run.log.ErrorContains("no provider"));
  // The loader has emptied the list by the time it reaches LoadedGame, so the factories are no
  // longer held.
  EXPECT_TRUE(QuibLoader::Lists().AnalyticsInitializeFuncList.IsNone());
}

TEST_F(Loader, AnalyticsOnStartsTheProviders) {
  struct Provider : svc::IAnalyticsProvider {
    explicit Provider(std::vector<std::string>& calls) : calls(calls) {}
    void Initialize(bool consent, eng::Component& root) override {
      // Folds two conditions into one entry: consent must be given, and the component passed in
      // must sit on the object that carries the analytics application.
      calls.push_back(consent && root.GetComponent<svc::QuibAnalyticsApplication>() ? "started with consent" : "wrong");
    }
    std::vector<std::string>& calls;
  };
  settings->quibAnalyticsEnabled = true;
  Register([this](auto& lists) {
    lists.AnalyticsInitializeFuncList.Add([this] { return std::make_shared<Provider>(calls); });
  });
  Boot();
  RunUntil(State::LoadingDebugUi);
  EXPECT_EQ(calls, std::vector<std::string>{"started with consent"});
}

TEST_F(Loader, AFailingSystemIsLoggedAndTheListsRunAFrameApart) {
  Register([this](auto& lists) {
    // Placed ahead of the recording function in the same list, to show that an exception ends
    // neither that list nor the later ones.
    lists.SystemsInitializeFuncListFirstPriority.Add([] { throw std::runtime_error("first failed"); });
    lists.SystemsInitializeFuncListFirstPriority.Add(
        [this] { calls.push_back("first " + std::to_string(eng::engine().time().frameCount())); });
    lists.SystemsInitializeFuncList.Add(
        [this] { calls.push_back("normal " + std::to_string(eng::engine().time().frameCount())); });
    lists.SystemsInitializeFuncListLastPriority.Add(
        [this] { calls.push_back("last " + std::to_string(eng::engine().time().frameCount())); });
    lists.SystemsInitializeFuncListInGameSystems.Add(
        [this] { calls.push_back("game " + std::to_string(eng::engine().time().frameCount())); });
  });
  Boot();
  RunUntil(State::LoadingExternalPackages);
  // Has to stop the test on a wrong count, because the next line reads the first entry.
  ASSERT_EQ(calls.size(), 4u);
  // The word and its space take six characters, so the rest is the frame number. If it is 12, the
  // other lists must have run in frames 13, 14 and 15.
  int first = std::stoi(calls[0].substr(6));
  EXPECT_EQ(calls,
            (std::vector<std::string>{"first " + std::to_string(first), "normal " + std::to_string(first + 1),
                                      "last " + std::to_string(first + 2), "game " + std::to_string(first + 3)}));
  EXPECT_TRUE(run.log.ErrorContains("first failed"));
}

TEST_F(Loader, AReleaseBuildMakesOnlyTheConsolesItsFlagsAsk) {
  settings->debugConsoleInRelease = false;
  settings->fpsConsoleInRelease = true;
  // Both prefabs are provided, so only the flags can decide which console is made.
  settings->fpsConsolePrefab = std::make_shared<eng::Template>("FpsConsole", [](eng::SceneObject&) {});
  settings->debugConsolePrefab = std::make_shared<eng::Template>("DebugConsole", [](eng::SceneObject&) {});
  Boot();
  RunUntil(State::LoadingAdditionalSystems);
  auto* root = core::QuibRootForSingletons::Instance();
  std::vector<std::string> consoles;
  for (auto* child : root->children()) {
    // The root also holds the framework's own objects, so the consoles are picked out by the end
    // of their names.
    if (child->object().name().ends_with("Console")) consoles.push_back(child->object().name());
  }
  EXPECT_EQ(consoles, std::vector<std::string>{"FpsConsole"});
}

TEST_F(Loader, WithoutAGameHookTheEndFollowsAtOnce) {
  Boot();
  RunUntil(State::LoadedCore);
  ASSERT_EQ(loader->State(), State::LoadedCore);
  // The reference was filled at boot, so false here means that the camera has since been
  // destroyed.
  EXPECT_FALSE(camera);  // removed in the frame that reached LoadedCore
  run.engine.Frame();
  EXPECT_EQ(loader->State(), State::LoadedGame);
  // Longer than the 0.2 s for which the splash is kept. The wall clock stands still in this test,
  // so the whole wait passes in simulated time.
  run.engine.RunFor(0.25);
  EXPECT_FALSE(loader);
  EXPECT_EQ(core::QuibSceneManager::GetSceneIfOpen(core::QuibGameSettingsSo::SplashScreenSceneName), nullptr);
  // Reporting progress with the receivers gone does nothing; the check on the error log below
  // covers this call too.
  QuibLoader::UpdateStateLoader("after the loader");  // its receivers went with it
  EXPECT_TRUE(QuibLoader::Lists().UpdateStateLoaderFuncList.IsNone());
  EXPECT_TRUE(run.log.errors.empty()) << ::testing::PrintToString(run.log.errors);
}

TEST_F(Loader, TheSplashStaysAtLeastTwoTenthsOfASecondOfWallClock) {
  bool gameCalledBack = false;
  Register([&](auto& lists) {
    // The hook calls back at once, so the game adds no waiting of its own and the timing below is
    // the loader's alone.
    lists.GameStartActionAfterLoadCores = [&](std::function<void()> done) {
      gameCalledBack = true;
      done();
    };
  });
  Boot();
  RunUntil(State::LoadedCore);
  // These 50 ms count towards the 200 ms minimum and leave 150 ms to wait in simulated time. The
  // splash is therefore still open after 0.13 s and closed after 0.18 s.
  wallElapsed = std::chrono::milliseconds(50);
  RunUntil(State::LoadedGame);
  EXPECT_TRUE(gameCalledBack);
  auto splashOpen = [] {
    return core::QuibSceneManager::GetSceneIfOpen(core::QuibGameSettingsSo::SplashScreenSceneName) != nullptr;
  };
  run.engine.RunFor(0.13);
  EXPECT_TRUE(splashOpen());
  run.engine.RunFor(0.05);
  EXPECT_FALSE(splashOpen());
}

TEST_F(Loader, NoSettingsAssetKeepsItWaiting) {
  // Takes away the settings that the fixture added. The loader then logs an error and stays in its
  // first state instead of going on with defaults.
  run.engine.resources().Clear();
  Boot();
  run.engine.RunFor(1);
  EXPECT_EQ(loader->State(), State::Unknown);
  EXPECT_TRUE(run.log.ErrorContains("QuibSettings Not Loaded == null"));
}

// Uses the packet loader without the framework's loader or scenes, so its delays can be followed
// step by step.
class Packets : public ::testing::Test {
 protected:
  Packets() {
    run.Open();
    // The engine owns the object; the fixture keeps a plain pointer to count the pulses.
    haptics = &run.engine.Add(std::make_unique<eng::Haptics>());
    packets->handleGlobalProgressState.AddListener([this](const std::string& text) { texts.push_back(text); });
    packets->allPacketLoaded.Subscribe([this] { ++loaded; });
    // Sets the rhythm of the tests: running 0.12 s passes the first delay, and 0.1 s more passes
    // the second.
    packets->timeDelayMs = 100;
  }
  std::vector<std::string> texts;
  int loaded = 0;
  test::EngineRun run;
  eng::Haptics* haptics = nullptr;
  std::shared_ptr<core::QuibPacketLoader> packets = std::make_shared<core::QuibPacketLoader>();
};

// With nothing to load, the pulse comes together with the second text after one delay, and
// completion follows after another.
TEST_F(Packets, AnEmptyListReportsTheCurrentVersion) {
  packets->LoadPacket();
  EXPECT_EQ(run.log.infos, std::vector<std::string>{"Start Loaded Pack"});
  run.engine.RunFor(0.12);
  EXPECT_EQ(texts, (std::vector<std::string>{"Проверка обновлений...", "Актуальная версия клиента!"}));
  EXPECT_EQ(haptics->playedCount(), 1);
  EXPECT_EQ(loaded, 0);
  run.engine.RunFor(0.1);
  EXPECT_EQ(loaded, 1);
}

// With a packet in the list the pulse moves to the end: at 0.12 s only the text is there, and at
// 0.22 s the pulse and the completion have both come.
TEST_F(Packets, ABundleEndsWithTheDoneTextThenThePulse) {
  packets->packets.push_back(std::make_shared<core::LoadPacketBundle>());
  packets->LoadPacket();
  run.engine.RunFor(0.12);
  EXPECT_EQ(texts, (std::vector<std::string>{"Проверка обновлений...", "Загрузка завершена!"}));
  EXPECT_EQ(haptics->playedCount(), 0);
  run.engine.RunFor(0.1);
  EXPECT_EQ(haptics->playedCount(), 1);
  EXPECT_EQ(haptics->lastPlayed(), eng::HapticPreset::LightImpact);
  EXPECT_EQ(loaded, 1);
  // A further second shows that completion is reported once and not repeated.
  run.engine.RunFor(1);
  EXPECT_EQ(loaded, 1);
}

TEST_F(Packets, ProgressReachesTheLoaderAndFeedbackCanBeOff) {
  // Reports in two steps with a frame between them. Each report becomes a text made of the
  // packet's name and the percentage, so Data at 50 reads "Data... 50%".
  struct Data : core::QuibPacket {
    eng::Task<> Load() override {
      SetProgress(50);
      co_await eng::NextFrame();
      SetProgress(100);
    }
  };
  auto data = std::make_shared<Data>();
  data->namePacket = "Data";
  std::vector<std::string> wired;
  data->handleProgress.AddPersistentListener([&](const std::string& text) { wired.push_back(text); });
  packets->packets.push_back(data);
  // Turns off only the pulse; the texts arrive as before.
  packets->enabledFeedback = false;
  packets->LoadPacket();
  run.engine.RunFor(0.5);
  EXPECT_EQ(texts,
            (std::vector<std::string>{"Проверка обновлений...", "Data... 50%", "Data... 100%", "Загрузка завершена!"}));
  EXPECT_TRUE(data->Loaded());
  // Both kinds of listener are removed by the end of the load, yet both received the 100 % report,
  // so the removal comes after the last progress text.
  EXPECT_EQ(data->handleProgress.listenerCount(), 0u);
  EXPECT_EQ(data->handleProgress.persistentListenerCount(), 0u) << "wired listeners go too";
  EXPECT_EQ(wired, (std::vector<std::string>{"Data... 50%", "Data... 100%"}));
  EXPECT_EQ(haptics->playedCount(), 0);
}

}  // namespace
