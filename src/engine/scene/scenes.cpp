/*
 * Opens, fills and closes scenes, either at once or from a queue of requests worked off by
 * ProcessPending. Both routes meet in Open and Close, which keep the open list, the active scene
 * and the loaded flag in step and raise loaded or unloaded last. The persistent scene stands
 * outside the open list, so a Single load leaves its objects alone.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace eng {

Scenes::Scenes(Engine& engine) : engine_(engine), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", "", -1, 0)) {
  persistent_->loaded_ = true;
}

Scenes::~Scenes() = default;

void Scenes::Register(SceneDefinition definition) {
  if (definition.path.empty()) definition.path = fmt::format("{}/{}{}", kAssetRoot, definition.name, kExtension);
  definitions_.push_back(std::move(definition));
}

const SceneDefinition* Scenes::FindDefinition(std::string_view nameOrPath) const {
  for (auto& definition : definitions_) {
    if (definition.name == nameOrPath || definition.path == nameOrPath) return &definition;
    std::string_view path = definition.path;
    if (path.ends_with(kExtension) && path.substr(0, path.size() - kExtension.size()) == nameOrPath) return &definition;
  }
  return nullptr;
}

Scene* Scenes::Find(std::string_view name) const {
  for (auto& scene : open_) {
    if (scene->name() == name) return scene.get();
  }
  return nullptr;
}

bool Scenes::SetActive(Scene& scene) {
  if (!scene.isLoaded() || &scene == persistent_.get()) return false;
  if (active_ == &scene) return true;
  Scene* previous = active_;
  active_ = &scene;
  activeChanged.Raise(previous, active_);
  return true;
}

void Scenes::KeepAcrossLoads(SceneObject& object) {
  if (object.transform().parent()) {
    Log::Warning("'{}' is kept across loads only as a top-level object", object.name());
    return;
  }
  object.MoveToScene(*persistent_);
}

Scene& Scenes::Open(const SceneDefinition& definition, LoadMode mode) {
  if (mode == LoadMode::Single) {
    while (!open_.empty()) Close(*open_.back());
  }
  // The build index is the definition's offset in definitions_, so the reference must be to an
  // element of that vector, not to a copy.
  int index = static_cast<int>(&definition - definitions_.data());
  open_.push_back(std::make_unique<Scene>(definition.name, definition.path, index, nextHandle_++));
  Scene& scene = *open_.back();
  // New objects of the build land in this scene while it is filled.
  Scene* previousActive = active_;
  active_ = &scene;
  engine_.BeginBuild();
  try {
    definition.build(scene);
  } catch (...) {
    // A failed build is logged, and the scene stays open with whatever was built before the throw.
    LogException(fmt::format("building scene '{}'", definition.name), std::current_exception());
  }
  active_ = previousActive;
  // SetActive refuses a scene that is not loaded, so the flag comes first; it is called only with
  // active_ back at null, so activeChanged reports null as the previous scene.
  scene.loaded_ = true;
  if (!active_) SetActive(scene);
  engine_.EndBuild();
  loaded.Raise(scene, mode);
  return scene;
}

void Scenes::Close(Scene& scene) {
  auto isThis = [&](auto& open) { return open.get() == &scene; };
  if (std::none_of(open_.begin(), open_.end(), isThis)) return;
  for (SceneObject* root : scene.rootObjects()) engine_.Destroy(*root);
  engine_.DestroyPendingNow();
  scene.loaded_ = false;
  auto it = std::find_if(open_.begin(), open_.end(), isThis);
  // Held until the function returns, so unloaded listeners still get a live scene though it has
  // left open_.
  auto owned = std::move(*it);
  open_.erase(it);
  if (active_ == &scene) {
    // Cleared first, so activeChanged does not pass the closed scene as the previous one. The
    // longest-open scene takes over; with none left, no activeChanged is raised.
    active_ = nullptr;
    if (!open_.empty()) SetActive(*open_.front());
  }
  unloaded.Raise(scene);
}

Scene& Scenes::LoadNow(std::string_view nameOrPath, LoadMode mode) {
  const SceneDefinition* definition = FindDefinition(nameOrPath);
  if (!definition) throw std::runtime_error(fmt::format("scene '{}' is not in the build list", nameOrPath));
  return Open(*definition, mode);
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string_view nameOrPath, LoadMode mode) {
  const SceneDefinition* definition = FindDefinition(nameOrPath);
  if (!definition) {
    Log::Error("Scene '{}' couldn't be loaded because it is not in the build list", nameOrPath);
    return nullptr;
  }
  auto operation = std::make_shared<SceneOperation>();
  pending_.push_back({true, definition, mode, nullptr, operation});
  return operation;
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(Scene& scene) {
  bool open = std::any_of(open_.begin(), open_.end(), [&](auto& s) { return s.get() == &scene; });
  if (!open || open_.size() <= 1) return nullptr;
  auto operation = std::make_shared<SceneOperation>();
  pending_.push_back({false, nullptr, LoadMode::Additive, Ref<Scene>(scene), operation});
  return operation;
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(std::string_view name) {
  Scene* scene = Find(name);
  return scene ? UnloadAsync(*scene) : nullptr;
}

void Scenes::ProcessPending() {
  // Taken out first, so requests made by handlers during this loop land in a fresh list and wait
  // for the next call.
  auto pending = std::exchange(pending_, {});
  for (auto& request : pending) {
    if (request.load) {
      Open(*request.definition, request.mode);
    } else if (request.scene) {
      Close(*request.scene);
    }
    // Set before raising, so a listener reads done() as true; an unload whose scene reference
    // tests empty completes too.
    request.operation->done_ = true;
    request.operation->completed.Raise();
  }
}

void Scenes::UnloadAll() {
  while (!open_.empty()) Close(*open_.back());
  // The persistent scene is emptied by hand, since Close returns early for a scene that is not in
  // open_.
  for (SceneObject* root : persistent_->rootObjects()) engine_.Destroy(*root);
  engine_.DestroyPendingNow();
}

}  // namespace eng
