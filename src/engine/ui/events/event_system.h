#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphic.h"

namespace eng {
class Ui;
}

namespace eng::ui {

/// A raycast target under a window position.
struct RaycastHit {
  Ref<Graphic> graphic;
  Ref<SceneObject> object;
};

/// Turns pointer events into presses, releases, clicks and drags of interface elements, and
/// keeps which element is selected. Each event goes to the topmost raycast target under the
/// pointer (see the handler interfaces); a press and its release in the same frame make a
/// click. Several pointers (fingers) are followed at once, each by its id.
class EventSystem {
 public:
  explicit EventSystem(Ui& ui) : ui_(ui) {}

  /// Pixels a pressed pointer must move before a drag begins.
  float dragThreshold = 10;

  void Process(std::span<const PointerEvent> events);
  void Process(const PointerEvent& event);

  SceneObject* selected() const { return selected_.Get(); }
  /// Selects `object` (null: nothing), telling the old and the new selection.
  void SetSelected(SceneObject* object);
  /// Whether any pointer is held down on an interface element.
  bool AnyPress() const;

 private:
  struct Pointer {
    PointerData data;
    Ref<SceneObject> pressed;      // hears the release
    Ref<SceneObject> clickTarget;  // must be under the release for a click
    Ref<SceneObject> dragTarget;
  };
  void Press(const PointerEvent& event);
  void Move(Pointer& pointer, Vec2 position);
  void Release(const PointerEvent& event);
  SceneObject* TopHit(Vec2 position) const;

  Ui& ui_;
  std::unordered_map<int, Pointer> pointers_;
  Ref<SceneObject> selected_;
};

/// The first enabled component of `object` or of an object above it that implements H, and
/// the object it is on.
template <typename H>
std::pair<H*, SceneObject*> FindHandler(SceneObject* object) {
  for (Transform* at = object ? &object->transform() : nullptr; at; at = at->parent()) {
    for (const auto& component : at->object().components()) {
      if (!component->activeAndEnabled()) continue;
      if (auto* handler = dynamic_cast<H*>(component.get())) return {handler, &at->object()};
    }
  }
  return {nullptr, nullptr};
}

}  // namespace eng::ui
