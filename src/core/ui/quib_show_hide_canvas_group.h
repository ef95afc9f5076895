#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace core {

/// Shows and hides the canvas group on its object at once. The results of `Show` and `Hide`
/// only tell a caller how long its own transition may take: the speed when the state changed
/// unforced, else 0. It starts hidden.
class QuibShowHideCanvasGroup : public eng::Component {
 public:
  void OnCreate() override;
  int Show(bool force);
  int Hide(bool force);
  void ShowEnd();
  void HideEnd();
  bool shown() const { return _shown; }

  int showSpeed = 250;
  int hideSpeed = 250;

 private:
  eng::Ref<eng::ui::CanvasGroup> _canvasGroup;
  bool _shown = false;
};

/// Two objects of which one is shown: `on` in the on state, `off` in the off state.
class QuibOnOffUi : public eng::Component {
 public:
  void OnOff(bool isOn) {
    if (isOn) {
      if (on) on->SetActive(true);
      if (off) off->SetActive(false);
    } else {
      if (on) on->SetActive(false);
      if (off) off->SetActive(true);
    }
  }

  eng::Ref<eng::SceneObject> on;
  eng::Ref<eng::SceneObject> off;
};

}  // namespace core
