#pragma once

#include "engine/scene/component.h"
#include "engine/ui/color.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphic.h"

namespace eng::ui {

/// The base of the widgets the pointer works. It can be made not interactable, by its own
/// flag or by a canvas group above it, and shows its state through the tint of its target
/// graphic (by default the first graphic on its object): darker while pressed, faded while
/// not interactable.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color pressedTint{0.82f, 0.82f, 0.82f, 1};
  Color disabledTint{0.75f, 0.75f, 0.75f, 0.6f};

  /// Its own flag and the canvas groups above it allow the pointer.
  bool IsInteractable() const;
  /// Held down by a pointer that pressed it.
  bool pressed() const { return pressed_; }

  void OnPointerDown(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override;
  void OnFrame() override;
  void OnDisable() override;

 protected:
  Graphic* target();

 private:
  bool pressed_ = false;
};

}  // namespace eng::ui
