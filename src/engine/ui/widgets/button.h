#pragma once

#include "engine/scene/event.h"
#include "engine/ui/widgets/selectable.h"

namespace eng::ui {

/// A pressable element: while held it sinks in (shrinks a little and darkens) and springs
/// back on release; a press and release on it raise `clicked`, unless it is not interactable.
class Button : public Selectable, public PointerClickHandler {
 public:
  Event<> clicked;
  /// Scale of the element while fully pressed in.
  float pressedScale = 0.94f;
  /// Seconds of unscaled time to sink in or spring back, so it answers while the game is paused.
  float pressSeconds = 0.07f;

  void OnPointerClick(const PointerData& pointer) override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void ApplyPress();
  float press_ = 0;
};

}  // namespace eng::ui
