#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace eng {

class SceneObject;
class Transform;

/// An open scene: the objects that were loaded or created in it. Unloading it destroys them.
class Scene : public Object {
 public:
  Scene(std::string name, std::string path, int buildIndex, int handle)
      : name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex), handle_(handle) {}
  ~Scene() override;

  const std::string& name() const { return name_; }
  /// Where the scene lives among the assets, such as "scenes/Game.scene".
  const std::string& path() const { return path_; }
  /// Its place in the build list; -1 for the scene that keeps objects across loads.
  int buildIndex() const { return buildIndex_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  std::vector<SceneObject*> rootObjects() const;
  std::size_t objectCount() const { return objects_.size(); }

 private:
  friend class Engine;
  friend class Scenes;
  friend class SceneObject;
  friend class Transform;
  SceneObject& Adopt(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> Release(SceneObject& object);

  std::string name_;
  std::string path_;
  int buildIndex_;
  int handle_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Transform*> roots_;
};

}  // namespace eng
