#pragma once

#include "engine/math/math.h"

namespace eng::ui {

/// What a handler is told about the pointer, in window pixels (origin bottom left).
struct PointerData {
  int pointerId = 0;
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
  /// Movement since this pointer's previous event.
  Vec2 delta{0, 0};
  bool dragging = false;
};

// Interfaces that components implement to hear the pointer. The event system sends each event
// to the topmost raycast target under the pointer, or to the nearest object above it whose
// enabled component implements the interface.

/// A press began on this element.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerData& pointer) = 0;
};

/// The press that began on this element ended, wherever the pointer is now, or a drag of
/// another element took it over.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerData& pointer) = 0;
};

/// A press and a release on this element, with no drag of another element between them.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerData& pointer) = 0;
};

/// The pointer moved past the drag threshold after pressing on this element, then moved on,
/// then was released.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerData& pointer) { (void)pointer; }
  virtual void OnDrag(const PointerData& pointer) = 0;
  virtual void OnEndDrag(const PointerData& pointer) { (void)pointer; }
};

/// Became or stopped being the selected element (the one that takes typed text). A press
/// selects the element under it that implements this, and deselects the previous one.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

}  // namespace eng::ui
