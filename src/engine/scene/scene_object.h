#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace eng {

class Scene;
class Template;

/// A thing in a scene: a name, a transform, and the components that give it behaviour.
/// Scenes own objects and objects own their components. Make them through `Engine::CreateObject`
/// or `Instantiate`; destroy them with `Destroy`, which takes effect at the end of the frame.
class SceneObject : public Object {
 public:
  SceneObject(Engine& engine, Scene& scene, std::string name);
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  Engine& engine() const { return engine_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  /// Activating runs the creation and enable handlers below it; deactivating runs the disable
  /// handlers and stops the routines of every object that goes inactive.
  void SetActive(bool active);
  bool destroying() const { return destroying_; }

  /// Adds a component. Outside a build its creation and enable handlers run inside this call.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), detail::HandlerMaskOf<T>());
    return added;
  }
  template <typename T>
  T* GetComponent() const {
    for (auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get()); found && !component->destroying()) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroying()) found.push_back(match);
    }
    return found;
  }
  /// This object first, then its descendants depth first; inactive ones only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* result = nullptr;
    VisitDepthFirst(includeInactive, [&](const SceneObject& object) {
      result = object.GetComponent<T>();
      return result != nullptr;
    });
    return result;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> result;
    VisitDepthFirst(includeInactive, [&](const SceneObject& object) {
      for (T* found : object.GetComponents<T>()) result.push_back(found);
      return false;
    });
    return result;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* at = &transform_; at; at = at->parent()) {
      if (T* found = at->object().GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// The template it was made from, if any, so that a copy can be made the same way.
  const Template* origin() const { return origin_; }

  std::string tag;
  int layer = 0;

 private:
  friend class Engine;
  friend class Scene;
  friend class Scenes;
  friend class Transform;
  friend class Component;
  void Attach(std::unique_ptr<Component> component, unsigned handlerMask);
  /// Stops at the first object for which `visit` returns true.
  bool VisitDepthFirst(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const;
  void PropagateActive(bool becameActive);
  void MoveToScene(Scene& scene);

  Engine& engine_;
  Scene* scene_;
  std::size_t sceneIndex_ = 0;
  std::string name_;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  const Template* origin_ = nullptr;
  bool activeSelf_ = true;
  bool destroying_ = false;
};

template <typename T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace eng
