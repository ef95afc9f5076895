#pragma once

#include "core/splash/quib_event_handle.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"

namespace core {

/// A toggle drawn with two sprites. Setting it raises `handleState` before it stores and draws
/// the new value, so a listener that reads `StateToggle` still sees the old one.
class QuibUiToggle : public eng::Component {
 public:
  bool StateToggle() const { return stateToggle; }
  void StateToggle(bool value);
  /// Flips the state; content binds it to the toggle's button.
  void Click() { StateToggle(!StateToggle()); }

  eng::Ref<eng::ui::Image> imageController;
  eng::ui::Sprite onToggle;
  eng::ui::Sprite offToggle;
  QuibEventHandleBool handleState;
  bool stateToggle = false;
};

}  // namespace core
