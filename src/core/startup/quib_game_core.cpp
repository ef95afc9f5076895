/*
 * Brings the framework up in steps and keeps their progress in the engine's state. StartHooks ties
 * the steps to engine phases: RegisterAtStartup sets Starting, BeforeFirstScene makes the core
 * object and listens for a loaded scene, and CoreLoaded then makes the next services and brings in
 * the splash. InitSystems leaves the state at LoadedWaitSystems, which the loader polls for; the
 * loader later calls SetLoadedAllSystems.
 */
#include "core/startup/quib_game_core.h"

#include "core/async/quib_coroutine_queue.h"
#include "core/async/quib_coroutines.h"
#include "core/async/quib_main_thread_dispatcher.h"
#include "core/base/quib_root_for_singletons.h"
#include "core/behaviors/quib_update_loop.h"
#include "core/scenes/quib_scene_manager.h"
#include "core/settings/quib_game_settings.h"
#include "core/settings/quib_game_settings_so.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "services/analytics/quib_analytics_application.h"

namespace core {
namespace {

struct CoreRunState {
  eng::Ref<QuibGameCore> instance;
  QuibGameCore::CoreState state = QuibGameCore::CoreState::Unknown;
  bool isDebugBuild = true;
  bool isEditorStart = false;
  std::string activeSceneNameInEditor;
  std::vector<std::string> additionalScenesInEditor;
  eng::ScopedConnection coreLoaded;
};

CoreRunState& Run() { return eng::engine().State<CoreRunState>(); }

}  // namespace

QuibGameCore::CoreState QuibGameCore::State() { return Run().state; }

void QuibGameCore::SetState(CoreState state) { Run().state = state; }

QuibGameCore* QuibGameCore::Instance() {
  auto& run = Run();
  if (!run.instance) eng::Log::Error("QuibGameCore Instance null");
  return run.instance.Get();
}

// Moves on only from LoadedWaitSystems, so a call during Starting or a repeated call changes
// nothing.
void QuibGameCore::SetLoadedAllSystems() {
  if (State() == CoreState::LoadedWaitSystems) SetState(CoreState::LoadedAllSystems);
}

eng::Task<> QuibGameCore::WaitLoadAll() {
  while (State() != CoreState::LoadedAllSystems) co_await eng::NextFrame();
}

bool QuibGameCore::isDebugBuild() { return Run().isDebugBuild; }
bool QuibGameCore::isEditorStart() { return Run().isEditorStart; }
const std::string& QuibGameCore::ActiveSceneNameInEditor() { return Run().activeSceneNameInEditor; }
const std::vector<std::string>& QuibGameCore::AdditionalScenesInEditor() { return Run().additionalScenesInEditor; }

void QuibGameCore::RegisterAtStartup() {
  Run().isDebugBuild = eng::engine().config().debugBuild;
  SetState(CoreState::Starting);
  QuibSceneManager::Init();
}

void QuibGameCore::BeforeFirstScene() {
  InitInstance();
  // Kept in the run state so that CoreLoaded can disconnect it.
  Run().coreLoaded = eng::engine().scenes().loaded.Subscribe(&CoreLoaded);
}

void QuibGameCore::InitInstance() {
  auto& engine = eng::engine();
  eng::SceneObject& object = engine.CreateObject("[Quib] GameCore");
  Run().instance = object.AddComponent<QuibGameCore>();
  // Comes before the dispatcher step, which uses this root as the parent.
  QuibRootForSingletons::Initialize();
  if (auto* dispatcher = QuibMainThreadDispatcherPlayMode::Instance()) {
    dispatcher->transform().SetParent(QuibRootForSingletons::Instance(), true);
  }
  QuibUpdateLoop::InstantiateSingleton(true);
  engine.scenes().KeepAcrossLoads(object);
}

void QuibGameCore::CoreLoaded(eng::Scene&, eng::LoadMode) {
  // Disconnected first, because the splash loaded below is itself a scene load and must not start
  // the systems a second time.
  Run().coreLoaded.Disconnect();
  InitSystems();
  // The splash is added beside the boot scene, not in its place, and becomes the active scene once
  // it has loaded.
  QuibSceneManager::LoadAdditively(std::string(QuibGameSettingsSo::SplashScreenSceneName),
                                   [](eng::Scene& splash) { eng::engine().scenes().SetActive(splash); });
}

void QuibGameCore::InitSystems() {
  QuibCoroutines::InstantiateSingleton(true);
  QuibCoroutineQueue::InstantiateSingleton(true);
  QuibGameSettings::InstantiateSingleton(true);
  svc::QuibAnalyticsApplication::InstantiateSingleton(true);
  // Set last: the loader's PollStartup takes this state as its sign to begin and then looks for
  // QuibGameSettings, made above.
  SetState(CoreState::LoadedWaitSystems);
}

std::vector<eng::StartHook> QuibGameCore::StartHooks() {
  return {
      {eng::StartPhase::SubsystemRegistration, &RegisterAtStartup},
      {eng::StartPhase::AfterAssembliesLoaded, &AfterCodeLoaded},
      {eng::StartPhase::BeforeSplashScreen, &BeforeEngineSplash},
      {eng::StartPhase::BeforeSceneLoad, &BeforeFirstScene},
      {eng::StartPhase::AfterSceneLoad, &AfterFirstScene},
  };
}

}  // namespace core
