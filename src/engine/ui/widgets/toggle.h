#pragma once

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/selectable.h"

namespace eng::ui {

/// An on/off switch: a click flips it and raises `valueChanged` with the new state. Its
/// `graphic` (a checkmark, a knob, a lit picture) is shown only while it is on.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  Event<bool> valueChanged;
  Ref<SceneObject> graphic;

  bool isOn() const { return on_; }
  /// Sets the state and shows it; raises `valueChanged` when it changed and `notify` is set.
  void SetIsOn(bool on, bool notify = true);

  void OnEnable() override;
  void OnPointerClick(const PointerData& pointer) override;

 private:
  void Show();
  bool on_ = false;
};

}  // namespace eng::ui
