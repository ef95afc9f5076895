#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/shared_event.h"
#include "engine/scene/scenes.h"

namespace core {

/// The framework's one way to load and unload scenes by name. Scenes always load additively
/// and asynchronously; requests for one name share one engine operation and run their
/// callbacks in the order of the calls. It also relays the engine's scene notifications.
/// Main thread only, except subscribing to its events.
class QuibSceneManager {
 public:
  using LoadCallback = std::function<void(eng::Scene&)>;
  using UnloadCallback = std::function<void()>;

  /// Attaches the manager to the running engine's scene notifications; once a run.
  static void Init();

  /// With `notLoadIfLoaded` and the scene open, calls back at once with it. Otherwise joins a
  /// pending request for the name or starts a new load.
  static void LoadAdditively(const std::string& sceneName, LoadCallback callback = nullptr,
                             bool notLoadIfLoaded = false);
  /// Unloads by name; a name that is not open calls back at once. The only open scene cannot be
  /// unloaded: that is logged as an error and never calls back.
  static void Unload(const std::string& sceneName, UnloadCallback callback = nullptr);
  static void Unload(const eng::Scene& scene, UnloadCallback callback = nullptr);
  /// The first open scene of that name, or null.
  static eng::Scene* GetSceneIfOpen(std::string_view sceneName);

  static SharedEvent<const std::string&, eng::LoadMode>& SceneLoadCompleted();
  static SharedEvent<const std::string&>& SceneUnloadCompleted();
  static SharedEvent<eng::Scene*, eng::Scene*>& ActiveSceneChanged();

  /// Every scene reported loaded this run and not unloaded through the manager, in order.
  static std::vector<eng::Scene*> AdditiveScenes();
  static bool IsLoadPending(std::string_view nameOrPath);
  static bool IsUnloadPending(std::string_view sceneName);

  static void Log(std::string_view) {}

 private:
  static void AdditiveSceneLoaded(eng::Scene& scene, eng::LoadMode mode);
  static void SceneUnloadComplete(eng::Scene& scene);
  static void SceneManagerOnactiveSceneChanged(eng::Scene* previous, eng::Scene* next);
};

}  // namespace core
