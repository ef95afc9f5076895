/*
 * Follows each pressed pointer by id, from `Press` through `Move` to `Release`. The press fixes
 * which objects will hear the release, click and drag, and later events go to those objects
 * wherever the pointer moves. What a handler throws is logged and does not stop the remaining
 * steps.
 */
#include "engine/ui/events/event_system.h"

#include <functional>
#include <string>

#include "engine/base/log.h"
#include "engine/ui/ui.h"

namespace eng::ui {
namespace {

/// Calls `call` on the H of `object` itself (not of objects above it), logging a failure.
template <typename H>
void Send(const Ref<SceneObject>& object, const char* what, const std::function<void(H&)>& call) {
  if (!object) return;
  for (const auto& component : object->components()) {
    if (!component->activeAndEnabled()) continue;
    auto* handler = dynamic_cast<H*>(component.get());
    if (!handler) continue;
    try {
      call(*handler);
    } catch (...) {
      LogException(std::string(what) + " on '" + (object ? object->name() : std::string("?")) + "'",
                   std::current_exception());
    }
    // One component per object hears an event, and the list is not walked further after a handler
    // that may have changed it.
    return;
  }
}

}  // namespace

void EventSystem::Process(std::span<const PointerEvent> events) {
  // Copy: a handler may make the source read more events.
  std::vector<PointerEvent> copy(events.begin(), events.end());
  for (const PointerEvent& event : copy) Process(event);
}

void EventSystem::Process(const PointerEvent& event) {
  switch (event.kind) {
    case PointerEvent::Kind::Down: Press(event); break;
    case PointerEvent::Kind::Move:
      // A pointer that is not down has no entry, so its moves are ignored.
      if (auto it = pointers_.find(event.id); it != pointers_.end()) Move(it->second, event.position);
      break;
    case PointerEvent::Kind::Up: Release(event); break;
  }
}

SceneObject* EventSystem::TopHit(Vec2 position) const {
  auto hits = ui_.Raycast(position);
  return hits.empty() ? nullptr : hits.front().object.Get();
}

void EventSystem::Press(const PointerEvent& event) {
  // A second Down for an id still held ends the earlier press first, so its elements hear their
  // release before the entry is replaced.
  if (pointers_.contains(event.id)) Release({PointerEvent::Kind::Up, event.position, event.id});
  SceneObject* hit = TopHit(event.position);
  Pointer pointer;
  pointer.data = {event.id, event.position, event.position, {0, 0}, false};
  auto [down, downObject] = FindHandler<PointerDownHandler>(hit);
  auto [click, clickObject] = FindHandler<PointerClickHandler>(hit);
  // Without a press handler the click's object stands in, so it can hear the release and counts in
  // `AnyPress`.
  pointer.pressed = downObject ? downObject : clickObject;
  pointer.clickTarget = clickObject;
  pointer.dragTarget = FindHandler<DragHandler>(hit).second;
  SetSelected(FindHandler<SelectHandler>(hit).second);
  Pointer& stored = pointers_[event.id] = pointer;
  Send<PointerDownHandler>(stored.pressed, "OnPointerDown", [&](auto& h) { h.OnPointerDown(stored.data); });
}

void EventSystem::Move(Pointer& pointer, Vec2 position) {
  pointer.data.delta = position - pointer.data.position;
  pointer.data.position = position;
  // With the threshold at 10, a press at (100, 100) moved to (106, 108) is exactly 10 away and
  // starts the drag; the same event then also sends `OnDrag`.
  if (pointer.dragTarget && !pointer.data.dragging &&
      glm::distance(position, pointer.data.pressPosition) >= dragThreshold) {
    pointer.data.dragging = true;
    Send<DragHandler>(pointer.dragTarget, "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(pointer.data); });
    // A drag of something else takes the press away from the element pressed.
    if (pointer.pressed != pointer.dragTarget) {
      Send<PointerUpHandler>(pointer.pressed, "OnPointerUp", [&](auto& h) { h.OnPointerUp(pointer.data); });
      pointer.pressed = nullptr;
      pointer.clickTarget = nullptr;
    }
  }
  if (pointer.data.dragging) Send<DragHandler>(pointer.dragTarget, "OnDrag", [&](auto& h) { h.OnDrag(pointer.data); });
}

void EventSystem::Release(const PointerEvent& event) {
  auto it = pointers_.find(event.id);
  if (it == pointers_.end()) return;
  // A release at a new position counts as a move first, so it can still begin a drag or take the
  // press away.
  if (event.position != it->second.data.position) Move(it->second, event.position);
  // The entry is removed before the release handlers run, so during them `AnyPress` no longer
  // counts this pointer.
  Pointer pointer = std::move(it->second);
  pointers_.erase(it);
  pointer.data.delta = {0, 0};
  Send<PointerUpHandler>(pointer.pressed, "OnPointerUp", [&](auto& h) { h.OnPointerUp(pointer.data); });
  // A click needs the release to find the same object as the press did, so letting go elsewhere
  // cancels it.
  if (pointer.clickTarget &&
      FindHandler<PointerClickHandler>(TopHit(event.position)).second == pointer.clickTarget.Get()) {
    Send<PointerClickHandler>(pointer.clickTarget, "OnPointerClick", [&](auto& h) { h.OnPointerClick(pointer.data); });
  }
  if (pointer.data.dragging) {
    Send<DragHandler>(pointer.dragTarget, "OnEndDrag", [&](auto& h) { h.OnEndDrag(pointer.data); });
  }
}

void EventSystem::SetSelected(SceneObject* object) {
  if (selected_.Get() == object) return;
  Ref<SceneObject> previous = selected_;
  // Stored before either handler runs, so `selected()` already gives the new element during
  // `OnDeselect`.
  selected_ = object;
  Send<SelectHandler>(previous, "OnDeselect", [](auto& h) { h.OnDeselect(); });
  Send<SelectHandler>(selected_, "OnSelect", [](auto& h) { h.OnSelect(); });
}

bool EventSystem::AnyPress() const {
  // A pointer held over empty space is in the map but has neither target, so it does not count.
  for (const auto& [id, pointer] : pointers_) {
    if (pointer.pressed || pointer.dragTarget) return true;
  }
  return false;
}

}  // namespace eng::ui
