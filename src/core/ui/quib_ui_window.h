#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace core {

/// Names a control inside a built window, so that code can find it.
class QuibUiElement : public eng::Component {
 public:
  bool GetElement(const std::string& name) const { return nameElements == name; }
  /// The element's own component of type T when its name matches, else null.
  template <typename T>
  T* IsType(const std::string& name) const {
    return GetElement(name) ? object().GetComponent<T>() : nullptr;
  }

  std::string nameElements;
};

/// A framework window: a template built once, hidden, and then shown and hidden by its groups.
/// What was built is not kept with the asset; each run starts unbuilt.
class QuibUiWindow : public eng::DataAsset {
 public:
  /// Builds the window under `parent`, hidden; nothing when it is already built.
  void Init(eng::Transform& parent);
  void GetAllElements();
  void ChangeState(bool state);

  eng::SceneObject* InitWindow() const { return _initWindow.Get(); }
  void InitWindow(eng::SceneObject* window) { _initWindow = window; }
  const std::vector<eng::Ref<QuibUiElement>>& ListQuibUiElements() const { return _elements; }
  void ListQuibUiElements(std::vector<eng::Ref<QuibUiElement>> elements) { _elements = std::move(elements); }

  std::shared_ptr<eng::Template> prefabWindow;

 private:
  eng::Ref<eng::SceneObject> _initWindow;
  std::vector<eng::Ref<QuibUiElement>> _elements;
};

/// Windows shown and hidden together, found by `nameGroup`; the asset's own `name` is what
/// the back step compares with "Lobby".
class QuibUiWindowGroup : public eng::DataAsset {
 public:
  void OpenWindow();
  void CloseWindow();
  void OpenLastWindow();
  void InitWindows(eng::Transform& parent);

  bool IsEnabledWidnow() const { return isEnabledWindow; }
  void IsEnabledWidnow(bool enabled) { isEnabledWindow = enabled; }

  std::string nameGroup;
  std::vector<std::shared_ptr<QuibUiWindow>> windows;

 private:
  bool isEnabledWindow = false;
};

/// The configured groups in search order. The settings asset and the manager hold the same
/// list, so a group added to it later is found.
using QuibUiWindowGroupList = std::vector<std::shared_ptr<QuibUiWindowGroup>>;

}  // namespace core
