#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "packages/inventory/quib_chest.h"

namespace pkg {

/// A list of chests counting down together: each second of game time every chest loses a second.
/// The countdown runs while this list and its content live. Chests stay in the list after their
/// view has gone, counting on below zero.
class QuibOpeningChests {
 public:
  QuibOpeningChests(eng::SceneObject& content, std::shared_ptr<eng::Template> prefab);
  ~QuibOpeningChests();
  QuibOpeningChests(const QuibOpeningChests&) = delete;
  QuibOpeningChests& operator=(const QuibOpeningChests&) = delete;

  /// Makes a view under the content for a copy of the template; the next second writes its time.
  void AddElement(const QuibChest& chest);
  void RemoveElement(const QuibChest& chest);
  bool HasInstance() const { return state_->running; }
  const std::vector<std::shared_ptr<QuibChest>>& chests() const { return state_->chests; }

  struct State {
    std::vector<std::shared_ptr<QuibChest>> chests;
    bool running = false;
  };

 private:
  eng::Ref<eng::SceneObject> _content;
  std::shared_ptr<eng::Template> _prefab;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace pkg
