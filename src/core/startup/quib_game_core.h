#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/engine.h"
#include "engine/scene/component.h"

namespace core {

/// Starts the framework from the engine's start hooks and the boot scene's arrival: it keeps
/// the start-up state, makes the persistent "[Quib] GameCore" and "[Quib] Singletons" with the
/// first services, and when the boot scene has loaded makes the next services and loads the
/// splash scene. The start-up loader carries on from there.
class QuibGameCore : public eng::Component {
 public:
  enum class CoreState { Unknown = 0, Starting = 1, LoadedWaitSystems = 2, LoadedAllSystems = 3 };

  static CoreState State();
  static void SetState(CoreState state);
  /// The core component; logs an error and gives null before it exists.
  static QuibGameCore* Instance();
  static void SetLoadedAllSystems();
  /// Completes once the state is `LoadedAllSystems`, checked once a frame.
  static eng::Task<> WaitLoadAll();

  static bool isDebugBuild();
  static bool isEditorStart();
  static const std::string& ActiveSceneNameInEditor();
  static const std::vector<std::string>& AdditionalScenesInEditor();

  static void InitInstance();
  static void InitSystems();
  static void CoreLoaded(eng::Scene& scene, eng::LoadMode mode);
  static void Log(std::string_view) {}

  // Start hooks, in the engine's phase order.
  static void RegisterAtStartup();
  static void AfterCodeLoaded() {}
  static void BeforeEngineSplash() {}
  static void BeforeFirstScene();
  static void AfterFirstScene() {}
  /// The core's own hooks, one for each start phase.
  static std::vector<eng::StartHook> StartHooks();
};

}  // namespace core
