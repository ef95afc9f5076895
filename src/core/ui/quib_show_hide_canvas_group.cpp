/*
 * Switches a canvas group between fully shown and fully hidden, with the flag _shown deciding
 * whether an unforced call has anything to do.
 */
#include "core/ui/quib_show_hide_canvas_group.h"

#include "engine/base/log.h"

namespace core {

void QuibShowHideCanvasGroup::OnCreate() {
  eng::Log::Info("Awake UI canvas");
  _canvasGroup = GetComponent<eng::ui::CanvasGroup>();
  // Needs the group fetched just above, since HideEnd does nothing without it.
  HideEnd();
  _shown = false;
}

int QuibShowHideCanvasGroup::Show(bool force) {
  if (force) {
    ShowEnd();
    _shown = true;
    return 0;
  }
  // A repeated unforced call returns 0 and leaves the group untouched, whereas a forced one
  // applies the values again.
  if (_shown) return 0;
  _shown = true;
  ShowEnd();
  return showSpeed;
}

int QuibShowHideCanvasGroup::Hide(bool force) {
  if (force) {
    HideEnd();
    _shown = false;
    return 0;
  }
  if (!_shown) return 0;
  _shown = false;
  HideEnd();
  return hideSpeed;
}

void QuibShowHideCanvasGroup::ShowEnd() {
  if (!_canvasGroup) return;
  _canvasGroup->interactable = true;
  _canvasGroup->blocksRaycasts = true;
  _canvasGroup->alpha = 1;
}

void QuibShowHideCanvasGroup::HideEnd() {
  if (!_canvasGroup) return;
  _canvasGroup->interactable = false;
  _canvasGroup->blocksRaycasts = false;
  _canvasGroup->alpha = 0;
}

}  // namespace core
