#include "core/scenes/quib_scene_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/base/quib_log.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace core {
namespace {

template <typename Callback>
struct Request {
  std::string key;
  std::vector<Callback> callbacks;
};

struct SceneManagerState {
  bool attached = false;
  std::vector<eng::ScopedConnection> connections;
  std::vector<eng::Ref<eng::Scene>> additiveScenes;
  std::vector<Request<QuibSceneManager::LoadCallback>> loadRequests;
  std::vector<Request<QuibSceneManager::UnloadCallback>> unloadRequests;
  SharedEvent<const std::string&, eng::LoadMode> loadCompleted;
  SharedEvent<const std::string&> unloadCompleted;
  SharedEvent<eng::Scene*, eng::Scene*> activeChanged;
};

SceneManagerState& State() { return eng::engine().State<SceneManagerState>(); }

template <typename Callback>
auto FindRequest(std::vector<Request<Callback>>& requests, std::string_view key) {
  return std::find_if(requests.begin(), requests.end(), [&](auto& request) { return request.key == key; });
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

/// The path without the key's occurrences, found from left to right in one pass over the
/// path as it was: what a removal joins up is not searched again.
std::string WithoutKey(std::string_view path, std::string_view key) {
  std::string rest;
  for (auto at = path.find(key); at != std::string_view::npos; at = path.find(key)) {
    rest += path.substr(0, at);
    path.remove_prefix(at + key.size());
  }
  return rest += path;
}

/// A request made by path serves a scene when removing the key from the scene's path leaves
/// only the file ending, or the asset root with a slash and the ending.
bool PathMatches(const std::string& scenePath, const std::string& key) {
  if (key.empty()) return false;
  std::string rest = WithoutKey(scenePath, key);
  std::string ending(eng::Scenes::kExtension);
  return EqualsIgnoringCase(rest, ending) ||
         EqualsIgnoringCase(rest, std::string(eng::Scenes::kAssetRoot) + "/" + ending);
}

/// Callbacks run outside the record, so that one may ask for the same scene again; a failing
/// one is logged and ends the rest, as the engine would for an unguarded handler.
template <typename Callback, typename... Args>
void RunCallbacks(const std::vector<Callback>& callbacks, Args&... args) {
  for (auto& callback : callbacks) {
    if (!callback) continue;
    try {
      callback(args...);
    } catch (...) {
      eng::LogException("QuibSceneManager callback", std::current_exception());
      return;
    }
  }
}

}  // namespace

void QuibSceneManager::Init() {
  auto& state = State();
  if (state.attached) return;
  state.attached = true;
  auto& scenes = eng::engine().scenes();
  state.connections.emplace_back(scenes.loaded.Subscribe(&AdditiveSceneLoaded));
  state.connections.emplace_back(scenes.unloaded.Subscribe(&SceneUnloadComplete));
  state.connections.emplace_back(scenes.activeChanged.Subscribe(&SceneManagerOnactiveSceneChanged));
}

void QuibSceneManager::LoadAdditively(const std::string& sceneName, LoadCallback callback, bool notLoadIfLoaded) {
  if (notLoadIfLoaded) {
    if (eng::Scene* open = GetSceneIfOpen(sceneName)) {
      if (callback) callback(*open);
      return;
    }
  }
  auto& state = State();
  auto request = FindRequest(state.loadRequests, sceneName);
  if (request != state.loadRequests.end()) {
    if (callback) request->callbacks.push_back(std::move(callback));
    return;
  }
  Request<LoadCallback> added{sceneName, {}};
  if (callback) added.callbacks.push_back(std::move(callback));
  state.loadRequests.push_back(std::move(added));
  // A name the engine cannot load could never be served; the engine has logged why, and a
  // later request must be free to try again.
  if (!eng::engine().scenes().LoadAsync(sceneName, eng::LoadMode::Additive)) {
    state.loadRequests.erase(FindRequest(state.loadRequests, sceneName));
  }
}

void QuibSceneManager::Unload(const std::string& sceneName, UnloadCallback callback) {
  auto& state = State();
  auto pending = FindRequest(state.unloadRequests, sceneName);
  if (pending != state.unloadRequests.end()) {
    if (callback) pending->callbacks.push_back(std::move(callback));
    return;
  }
  auto& scenes = state.additiveScenes;
  auto recorded =
      std::find_if(scenes.begin(), scenes.end(), [&](auto& scene) { return scene && scene->name() == sceneName; });
  if (recorded != scenes.end()) scenes.erase(recorded);
  if (!GetSceneIfOpen(sceneName)) {
    if (callback) callback();
    return;
  }
  // The engine refuses to unload its only open scene. The scene stays, so there is nothing to
  // report as done, and no pending unload to hold later requests back.
  if (!eng::engine().scenes().UnloadAsync(sceneName)) {
    QuibLog::LogError("QuibSceneManager",
                      fmt::format("Scene '{}' stays open: the engine does not unload its only open scene", sceneName));
    return;
  }
  Request<UnloadCallback> added{sceneName, {}};
  if (callback) added.callbacks.push_back(std::move(callback));
  state.unloadRequests.push_back(std::move(added));
}

void QuibSceneManager::Unload(const eng::Scene& scene, UnloadCallback callback) {
  Unload(scene.name(), std::move(callback));
}

eng::Scene* QuibSceneManager::GetSceneIfOpen(std::string_view sceneName) {
  auto& scenes = eng::engine().scenes();
  for (std::size_t i = 0; i < scenes.count(); ++i) {
    if (scenes.At(i).name() == sceneName) return &scenes.At(i);
  }
  return nullptr;
}

void QuibSceneManager::AdditiveSceneLoaded(eng::Scene& scene, eng::LoadMode mode) {
  auto& state = State();
  state.additiveScenes.emplace_back(scene);
  state.loadCompleted.Raise(scene.name(), mode);
  auto request = FindRequest(state.loadRequests, scene.name());
  if (request == state.loadRequests.end()) {
    request = std::find_if(state.loadRequests.begin(), state.loadRequests.end(),
                           [&](auto& candidate) { return PathMatches(scene.path(), candidate.key); });
  }
  if (request == state.loadRequests.end()) return;
  auto callbacks = std::move(request->callbacks);
  state.loadRequests.erase(request);
  RunCallbacks(callbacks, scene);
}

void QuibSceneManager::SceneUnloadComplete(eng::Scene& scene) {
  auto& state = State();
  state.unloadCompleted.Raise(scene.name());
  auto request = FindRequest(state.unloadRequests, scene.name());
  if (request == state.unloadRequests.end()) return;
  auto callbacks = std::move(request->callbacks);
  state.unloadRequests.erase(request);
  RunCallbacks(callbacks);
}

void QuibSceneManager::SceneManagerOnactiveSceneChanged(eng::Scene* previous, eng::Scene* next) {
  State().activeChanged.Raise(previous, next);
}

SharedEvent<const std::string&, eng::LoadMode>& QuibSceneManager::SceneLoadCompleted() { return State().loadCompleted; }
SharedEvent<const std::string&>& QuibSceneManager::SceneUnloadCompleted() { return State().unloadCompleted; }
SharedEvent<eng::Scene*, eng::Scene*>& QuibSceneManager::ActiveSceneChanged() { return State().activeChanged; }

std::vector<eng::Scene*> QuibSceneManager::AdditiveScenes() {
  std::vector<eng::Scene*> scenes;
  for (auto& scene : State().additiveScenes) {
    if (scene) scenes.push_back(scene.Get());
  }
  return scenes;
}

bool QuibSceneManager::IsLoadPending(std::string_view nameOrPath) {
  auto& requests = State().loadRequests;
  return FindRequest(requests, nameOrPath) != requests.end();
}

bool QuibSceneManager::IsUnloadPending(std::string_view sceneName) {
  auto& requests = State().unloadRequests;
  return FindRequest(requests, sceneName) != requests.end();
}

}  // namespace core
