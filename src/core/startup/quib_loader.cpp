/*
 * Runs start-up as a chain of states: PollStartup leaves Unknown when the core and settings are
 * ready, and each stage ends in a SetState whose Dispatch starts the next. The order is splash,
 * analytics, debug consoles, systems, packets, core, game. Other code takes part by adding
 * functions to the shared lists before their stage runs. EndStartup is the tail of the chain; it
 * holds copies of what it needs, because it goes on after the loader is destroyed.
 */
#include "core/startup/quib_loader.h"

#include <stdexcept>

#include "core/base/quib_log.h"
#include "core/base/quib_root_for_singletons.h"
#include "core/scenes/quib_scene_manager.h"
#include "core/settings/quib_game_settings.h"
#include "core/startup/quib_game_core.h"
#include "core/ui/quib_ui_manager.h"
#include "engine/async/waits.h"
#include "engine/engine.h"
#include "services/analytics/quib_analytics_application.h"

namespace core {

QuibLoaderLists& QuibLoader::Lists() { return eng::engine().State<QuibLoaderLists>(); }

void QuibLoader::UpdateStateLoader(const std::string& message) {
  for (auto& receiver : Lists().UpdateStateLoaderFuncList.Snapshot()) {
    // A receiver with a tracked owner is skipped once that owner is gone or no longer alive, so
    // its callback does not run on a dead object.
    if (receiver.ownerTracked) {
      auto owner = receiver.owner.lock();
      if (!owner || !owner->alive) continue;
    }
    receiver.receive(message);
  }
}

void QuibLoader::AddProgressReceiver(const eng::Object& owner, std::function<void(const std::string&)> receive) {
  Lists().UpdateStateLoaderFuncList.Add({std::move(receive), owner.life(), true});
}

void QuibLoader::LogError(const std::string& message) { QuibLog::LogError("[Quib] loading error: ", message); }

// EndStartup measures the splash's shortest showing time from here.
void QuibLoader::OnCreate() { _timeStart = engine().WallNow(); }

void QuibLoader::OnDestroy() {
  // The lists sit in the engine's state and would outlast this object, so they are dropped by
  // hand.
  auto& lists = Lists();
  lists.AnalyticsInitializeFuncList.Drop();
  lists.SystemsInitializeFuncListFirstPriority.Drop();
  lists.SystemsInitializeFuncList.Drop();
  lists.UpdateStateLoaderFuncList.Drop();
  lists.SystemsInitializeFuncListLastPriority.Drop();
}

// Made to be called repeatedly: it returns until the core state, the settings singleton and its
// asset are all there. Leaving Unknown closes the first check, so the chain starts once.
void QuibLoader::PollStartup() {
  if (_state != QuibLoaderState::Unknown || QuibGameCore::State() != QuibGameCore::CoreState::LoadedWaitSystems) return;
  if (!QuibGameSettings::HasInstance()) return;
  auto settings = QuibGameSettings::Instance()->quibGameSettingsSo;
  if (!settings) return;
  SetState(QuibLoaderState::WaitSplash);
  if (coreCamera) coreCamera->clearColor = settings->splashScreenColor;
  WaitForSplash();
}

void QuibLoader::SetState(QuibLoaderState state) {
  _state = state;
  Dispatch();
}

eng::Task<> QuibLoader::Dispatch() {
  // Stages begin on the main thread, whichever thread called SetState.
  co_await eng::SwitchToMainThread{};
  switch (_state) {
    case QuibLoaderState::Unknown:
    case QuibLoaderState::WaitSplash: break;
    // This state has no work of its own and passes straight on to analytics.
    case QuibLoaderState::LoadingSaveLoad: SetState(QuibLoaderState::LoadingAnalytics); break;
    case QuibLoaderState::LoadingAnalytics: RunAnalytics(); break;
    case QuibLoaderState::LoadingDebugUi: RunDebugConsoles(); break;
    case QuibLoaderState::LoadingAdditionalSystems: RunSystems(); break;
    case QuibLoaderState::LoadingExternalPackages: StartPackets(); break;
    case QuibLoaderState::LoadedCore: FinishCore(); break;
    case QuibLoaderState::LoadedGame: engine().Destroy(object(), 0.1f); break;
  }
}

eng::Task<> QuibLoader::WaitForSplash() {
  // Looks the settings up anew each frame. Start-up stays in this stage until the splash has set
  // its flag.
  auto splashLoaded = [] {
    auto* settings = QuibGameSettings::Instance();
    return settings && settings->splashScreenLoaded();
  };
  while (!splashLoaded()) co_await eng::NextFrame();
  SetState(QuibLoaderState::LoadingSaveLoad);
}

// Runs the actions in order. One that throws is logged and the next still runs; an empty one is
// skipped.
void QuibLoader::RunGuarded(const std::vector<QuibLoaderLists::Action>& actions) {
  for (auto& action : actions) {
    try {
      if (action) action();
    } catch (...) {
      QuibLog::LogException(std::current_exception());
    }
  }
}

eng::Task<> QuibLoader::RunAnalytics() {
  co_await eng::SwitchToMainThread{};
  auto& lists = Lists();
  std::vector<std::shared_ptr<svc::IAnalyticsProvider>> providers;
  for (auto& factory : lists.AnalyticsInitializeFuncList.Snapshot()) {
    try {
      // A factory that is empty, returns null or throws adds no provider, and the remaining ones
      // are still asked.
      if (auto provider = factory ? factory() : nullptr) providers.push_back(std::move(provider));
    } catch (...) {
      QuibLog::LogException(std::current_exception());
    }
  }
  lists.AnalyticsInitializeFuncList.Drop();
  lists.providers = providers;
  // The setting governs only Initialize: the providers are made and stored, and the
  // after-analytics actions run, even when analytics is disabled.
  if (QuibGameSettings::Instance()->quibGameSettingsSo->quibAnalyticsEnabled) {
    svc::QuibAnalyticsApplication::Initialize(true, providers);
  }
  RunGuarded(lists.AfterAnalyticsInitializeFuncList.Snapshot());
  co_await eng::NextFrame();
  SetState(QuibLoaderState::LoadingDebugUi);
}

eng::Task<> QuibLoader::RunDebugConsoles() {
  co_await eng::NextFrame();
  const auto& settings = *QuibGameSettings::Instance()->quibGameSettingsSo;
  bool debug = QuibGameCore::isDebugBuild();
  // With fpsConsoleInDebug true and fpsConsoleInRelease false, a debug build gets the console and
  // a release build does not, provided the prefab is set.
  bool fpsConsole = debug ? settings.fpsConsoleInDebug : settings.fpsConsoleInRelease;
  bool debugConsole = debug ? settings.debugConsoleInDebug : settings.debugConsoleInRelease;
  if (fpsConsole && settings.fpsConsolePrefab)
    engine().Instantiate(*settings.fpsConsolePrefab, QuibRootForSingletons::Instance());
  if (debugConsole && settings.debugConsolePrefab) {
    engine().Instantiate(*settings.debugConsolePrefab, QuibRootForSingletons::Instance());
  }
  SetState(QuibLoaderState::LoadingAdditionalSystems);
}

eng::Task<> QuibLoader::RunSystems() {
  auto& lists = Lists();
  // The three priority lists run strictly one after another with a frame between them, so a later
  // list can rely on what an earlier one has made.
  RunGuarded(lists.SystemsInitializeFuncListFirstPriority.Snapshot());
  co_await eng::NextFrame();
  RunGuarded(lists.SystemsInitializeFuncList.Snapshot());
  co_await eng::NextFrame();
  RunGuarded(lists.SystemsInitializeFuncListLastPriority.Snapshot());
  co_await eng::NextFrame();
  // These tasks are not awaited, so the stage moves on without waiting for the frame at the end of
  // each.
  for (auto& action : lists.SystemsInitializeFuncListInGameSystems.Snapshot()) RunInGameSystem(action);
  SetState(QuibLoaderState::LoadingExternalPackages);
}

eng::Task<> QuibLoader::RunInGameSystem(std::function<void()> action) {
  RunGuarded({action});
  co_await eng::NextFrame();
}

void QuibLoader::StartPackets() {
  if (!packetLoader) {
    UpdateStateLoader("Загрузка...");
    PacketsFinished();
    return;
  }
  // LoadPacket publishes its first text before it returns, so both subscriptions have to be in
  // place by then.
  packetsDone_ = packetLoader->allPacketLoaded.Subscribe(*this, [this] { PacketsFinished(); });
  packetsProgress_ = packetLoader->handleGlobalProgressState.AddListener(*this, &UpdateStateLoader);
  packetLoader->LoadPacket();
}

eng::Task<> QuibLoader::PacketsFinished() {
  if (packetLoader) {
    // Cut so that another run of the same packet loader cannot send start-up back through this
    // step.
    packetsDone_.Disconnect();
    packetsProgress_.Disconnect();
  }
  co_await eng::Seconds{0.001};
  SetState(QuibLoaderState::LoadedCore);
}

void QuibLoader::FinishCore() {
  auto* windows = QuibUiManager::Instance();
  if (!windows) throw std::runtime_error("the window manager is not available");
  windows->InitWindows();
  // Follows InitWindows because this state releases whoever awaits WaitLoadAll, and the windows
  // should be set up by then.
  QuibGameCore::SetLoadedAllSystems();
  // Captures values and references instead of the bare this pointer, since a hook may keep the
  // function and call it after the loader is gone.
  auto end = [timeStart = _timeStart, camera = coreCamera, loader = eng::Ref<QuibLoader>(this)] {
    EndStartup(timeStart, camera, loader);
  };
  // A hook, when set, decides when start-up ends: the splash stays up until it calls the function
  // it is given.
  if (auto& hook = Lists().GameStartActionAfterLoadCores) {
    hook(end);
  } else {
    end();
  }
}

// Owned by nobody: the loader removes itself 0.1 s into this body, and the splash must still go.
eng::Task<> QuibLoader::EndStartup(std::chrono::system_clock::time_point timeStart, eng::Ref<eng::Camera> camera,
                                   eng::Ref<QuibLoader> loader) {
  if (camera) eng::engine().Destroy(camera->object());
  co_await eng::NextFrame();
  // A loader already gone only loses its state change; the splash is still unloaded below.
  if (loader) loader->SetState(QuibLoaderState::LoadedGame);
  std::chrono::duration<double> elapsed = eng::engine().WallNow() - timeStart;
  // Keeps the splash for at least 0.2 s from the loader's creation: after 0.15 s it waits 0.05 s
  // more, after 3 s the rest is -2.8 and there is no wait.
  double remaining = 0.2 - elapsed.count();
  if (remaining * 1000 > 0) co_await eng::Seconds{remaining};
  QuibSceneManager::Unload(std::string(QuibGameSettingsSo::SplashScreenSceneName));
}

}  // namespace core
