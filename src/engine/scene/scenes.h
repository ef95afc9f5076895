#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scene.h"

namespace eng {

class Engine;

enum class LoadMode { Single, Additive };

/// A scene that can be loaded: its name, its asset path and the code that fills it.
struct SceneDefinition {
  std::string name;
  std::string path;
  std::function<void(Scene&)> build;
};

/// The state of an asynchronous load or unload; `completed` is raised when it is done.
class SceneOperation {
 public:
  bool done() const { return done_; }
  float progress() const { return done_ ? 1.0f : 0.0f; }
  Event<> completed;

 private:
  friend class Scenes;
  bool done_ = false;
};

/// The engine's scene facility: the build list, the open scenes, the active one, and the scene
/// that keeps objects across loads. Loads and unloads asked for during a frame happen at the
/// start of the next one; the notifications follow each.
class Scenes {
 public:
  explicit Scenes(Engine& engine);
  ~Scenes();

  /// Adds a scene to the build list; the first one added is the boot scene.
  void Register(SceneDefinition definition);
  std::size_t buildCount() const { return definitions_.size(); }
  const std::string& BootSceneName() const { return definitions_.front().name; }
  /// The asset-root folder and file ending that scene paths use ("scenes/Name.scene").
  static constexpr std::string_view kAssetRoot = "scenes";
  static constexpr std::string_view kExtension = ".scene";

  /// Whether a scene of that name or path (with or without the file ending) is in the build list.
  bool InBuild(std::string_view nameOrPath) const { return FindDefinition(nameOrPath) != nullptr; }

  /// Loads at once; for the boot scene, before the first frame.
  Scene& LoadNow(std::string_view nameOrPath, LoadMode mode = LoadMode::Single);
  /// Null, with an error logged, when no scene of that name or path is in the build list.
  std::shared_ptr<SceneOperation> LoadAsync(std::string_view nameOrPath, LoadMode mode = LoadMode::Additive);
  /// Null when the scene is not open or is the last one open.
  std::shared_ptr<SceneOperation> UnloadAsync(Scene& scene);
  std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);

  /// Open scenes in order of loading, not counting the one that keeps objects.
  std::size_t count() const { return open_.size(); }
  Scene& At(std::size_t index) const { return *open_.at(index); }
  Scene* Find(std::string_view name) const;
  Scene* active() const { return active_; }
  bool SetActive(Scene& scene);
  /// Where objects kept across loads live.
  Scene& persistent() { return *persistent_; }
  /// Moves a top-level object (and all below it) into the scene that outlives every load.
  void KeepAcrossLoads(SceneObject& object);

  Event<Scene&, LoadMode> loaded;
  Event<Scene&> unloaded;
  Event<Scene*, Scene*> activeChanged;

  // Called by the engine in its frame.
  void ProcessPending();
  void UnloadAll();

 private:
  struct Pending {
    bool load;
    const SceneDefinition* definition;
    LoadMode mode;
    Ref<Scene> scene;
    std::shared_ptr<SceneOperation> operation;
  };
  const SceneDefinition* FindDefinition(std::string_view nameOrPath) const;
  Scene& Open(const SceneDefinition& definition, LoadMode mode);
  void Close(Scene& scene);

  Engine& engine_;
  std::vector<SceneDefinition> definitions_;
  std::vector<std::unique_ptr<Scene>> open_;
  std::unique_ptr<Scene> persistent_;
  std::vector<Pending> pending_;
  Scene* active_ = nullptr;
  int nextHandle_ = 1;
};

}  // namespace eng
