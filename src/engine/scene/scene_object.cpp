/*
 * Switches objects on and off through their tree, moves them between scenes and walks them for
 * component searches. An object counts as active only when its own switch and those of all its
 * ancestors are on, so a switch flipped under an inactive ancestor changes just the flag.
 * Otherwise the change passes to the components through the engine, a parent's before its
 * children's.
 */
#include "engine/scene/scene_object.h"

#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace eng {

SceneObject::SceneObject(Engine& engine, Scene& scene, std::string name)
    : engine_(engine), scene_(&scene), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
  for (const Transform* at = &transform_; at; at = at->parent()) {
    if (!at->object().activeSelf_) return false;
  }
  return true;
}

void SceneObject::Attach(std::unique_ptr<Component> component, unsigned handlerMask) {
  component->object_ = this;
  component->handlerMask_ = handlerMask;
  Component& added = *component;
  // Stored before it is awakened, so its handlers can already find it through GetComponent.
  components_.push_back(std::move(component));
  engine_.Awaken(added);
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool parentActive = !transform_.parent() || transform_.parent()->object().activeInHierarchy();
  activeSelf_ = active;
  if (parentActive) PropagateActive(active);
}

void SceneObject::PropagateActive(bool becameActive) {
  if (becameActive) {
    // Counted by index because creation handlers may add components, which could invalidate
    // iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) engine_.Awaken(*components_[i]);
  } else {
    for (auto& component : components_) {
      component->StopAllRoutines();
      engine_.DisableLive(*component);
    }
  }
  auto children = transform_.children();  // handlers may change the hierarchy
  for (Transform* child : children) {
    // Children whose own switch is off are unaffected either way.
    if (child->object().activeSelf_) child->object().PropagateActive(becameActive);
  }
}

void SceneObject::MoveToScene(Scene& scene) {
  if (scene_ == &scene) return;
  auto owned = scene_->Release(*this);
  scene_ = &scene;
  scene.Adopt(std::move(owned));
  for (Transform* child : transform_.children()) child->object().MoveToScene(scene);
}

bool SceneObject::VisitDepthFirst(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const {
  // False means the walk goes on, so an inactive branch is skipped while its siblings are still
  // visited.
  if (!includeInactive && !activeInHierarchy()) return false;
  if (visit(*this)) return true;
  for (Transform* child : transform_.children()) {
    if (child->object().VisitDepthFirst(includeInactive, visit)) return true;
  }
  return false;
}

}  // namespace eng
