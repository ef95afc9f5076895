/*
 * Builds windows from their templates and switches whole groups on and off. A group opens through
 * the manager, which closes the other groups and holds the history, so without a manager instance
 * opening and closing do nothing.
 */
#include "core/ui/quib_ui_window.h"

#include "core/ui/quib_ui_manager.h"
#include "engine/engine.h"

namespace core {

void QuibUiWindow::Init(eng::Transform& parent) {
  if (_initWindow || !prefabWindow) return;
  _initWindow = eng::engine().Instantiate(*prefabWindow, &parent);
  GetAllElements();
  _initWindow->SetActive(false);
}

// Collects only direct children that carry a QuibUiElement; deeper ones are not found by name.
void QuibUiWindow::GetAllElements() {
  _elements.clear();
  if (!_initWindow) return;
  for (eng::Transform* child : _initWindow->transform().children()) {
    if (auto* element = child->object().GetComponent<QuibUiElement>()) _elements.emplace_back(element);
  }
}

void QuibUiWindow::ChangeState(bool state) {
  if (_initWindow) _initWindow->SetActive(state);
}

void QuibUiWindowGroup::OpenWindow() {
  // Opening a group that is already open adds no second history entry.
  if (isEnabledWindow || !QuibUiManager::HasInstance()) return;
  auto* manager = QuibUiManager::Instance();
  // Has to come before this group is shown and marked enabled, or it would be closed along with
  // the others.
  manager->CloseAllGroup();
  manager->openWindowGroups.emplace_back(this);
  for (auto& window : windows) window->ChangeState(true);
  isEnabledWindow = true;
}

void QuibUiWindowGroup::CloseWindow() {
  if (!isEnabledWindow || !QuibUiManager::HasInstance()) return;
  for (auto& window : windows) window->ChangeState(false);
  isEnabledWindow = false;
}

void QuibUiWindowGroup::OpenLastWindow() {
  if (QuibUiManager::HasInstance()) QuibUiManager::Instance()->OpenLastWindow();
}

void QuibUiWindowGroup::InitWindows(eng::Transform& parent) {
  for (auto& window : windows) window->Init(parent);
}

}  // namespace core
