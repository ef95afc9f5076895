/*
 * Owns a scene's objects in an unordered list, each knowing its own slot, beside an ordered list
 * of the parentless ones' transforms.
 */
#include "engine/scene/scene.h"

#include "engine/scene/scene_object.h"

namespace eng {

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::rootObjects() const {
  std::vector<SceneObject*> roots;
  roots.reserve(roots_.size());
  for (Transform* root : roots_) roots.push_back(&root->object());
  return roots;
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object) {
  object->sceneIndex_ = objects_.size();
  if (!object->transform().parent()) roots_.push_back(&object->transform());
  objects_.push_back(std::move(object));
  return *objects_.back();
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
  std::size_t index = object.sceneIndex_;
  auto owned = std::move(objects_[index]);
  if (index + 1 != objects_.size()) {
    // The last object fills the gap, so nothing else shifts: releasing slot 1 of 4 moves slot 3
    // there and rewrites its index to 1.
    objects_[index] = std::move(objects_.back());
    objects_[index]->sceneIndex_ = index;
  }
  objects_.pop_back();
  std::erase(roots_, &object.transform());
  return owned;
}

}  // namespace eng
