/*
 * Builds two hidden windows under one kept parent, loads the stored sound and vibration switches
 * into SoundManager, and shows or hides the windows on request. A switch change goes to
 * SoundManager first and is then saved from what SoundManager holds. Opening or closing a window
 * that was not built still raises its event but shows nothing.
 */
#include "game/ux/quib_default_ux_settings.h"

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_data.h"
#include "game/ux/quib_toggle.h"
#include "game/ux/sound_manager.h"

namespace game {
namespace {
void Show(const eng::Ref<eng::SceneObject>& window, bool shown) {
  if (window) window->SetActive(shown);
}
}  // namespace

void QuibDefaultUxSettings::InitSystem(eng::SceneObject& parent) {
  if (_currentParent) return;
  // Must be set before InitWindow, because Build dereferences it to place each window.
  _currentParent = parent;
  eng::engine().scenes().KeepAcrossLoads(parent);
  InitWindow();
}

eng::SceneObject& QuibDefaultUxSettings::Build(const eng::Template& prefab, const char* name) {
  auto& window = eng::engine().Instantiate(prefab, &_currentParent->transform());
  window.SetName(name);
  window.SetActive(false);
  return window;
}

void QuibDefaultUxSettings::InitWindow() {
  if (prefabWindowSettings) _currentWindowSettings = Build(*prefabWindowSettings, "WindowSettings");
  if (prefabWindowExitGame) _currentWindowExitGame = Build(*prefabWindowExitGame, "WindowExitGame");
  auto& save = eng::engine().Get<eng::SaveData>();
  SoundManager::OnVibration(save.GetBool(kVibrationKey, true));
  SoundManager::OnMusic(save.GetBool(kSoundKey, true));
  // The values are read back from SoundManager, so they have to be loaded above first.
  ApplyToToggles(SoundManager::OnMusic(), SoundManager::OnVibration());
}

void QuibDefaultUxSettings::ApplyToToggles(bool sound, bool vibration) {
  if (!_currentWindowSettings) return;
  // The window was just built inactive, so the search asks for inactive children too.
  for (auto* toggle : _currentWindowSettings->GetComponentsInChildren<QuibToggle>(true)) {
    const std::string& name = toggle->object().name();
    if (name == "ToggleSound") {
      // Going through the setter raises the sound event at start-up, so listeners learn of a
      // stored "off" without a click.
      SetStateSoundGame(sound);
      toggle->Init(sound);
    } else if (name == "ToggleVibro") {
      SetStateVibrationGame(vibration);
      toggle->Init(vibration);
    }
  }
}

void QuibDefaultUxSettings::OpenWindowSettings() {
  eventOpenWindow.handleOpenWindowSettings.Raise();
  Show(_currentWindowSettings, true);
}

void QuibDefaultUxSettings::CloseWindowSettings() {
  // Both windows share this close event; a listener cannot tell from it which one closed.
  eventOpenWindow.handleCloseWindow.Raise();
  Show(_currentWindowSettings, false);
}

void QuibDefaultUxSettings::OpenWindowExitGame() {
  eventOpenWindow.handleOpenWindowExit.Raise();
  Show(_currentWindowExitGame, true);
}

void QuibDefaultUxSettings::CloseWindowExitGame() {
  eventOpenWindow.handleCloseWindow.Raise();
  Show(_currentWindowExitGame, false);
}

void QuibDefaultUxSettings::ExitGame() { eng::engine().Quit(); }

void QuibDefaultUxSettings::ClickOpenPrivacyPolicy() { eventOpenPrivacyPolicy.handleClickOpenPrivacyPolice.Raise(); }

void QuibDefaultUxSettings::SetStateSoundGame(bool state) {
  SoundManager::OnMusic(state);
  if (state) {
    eventSoundSettings.handleEnablingSound.Raise();
  } else {
    eventSoundSettings.handleShutdownSound.Raise();
  }
  // Saved after the event, so a switch changed by a listener is stored as it ended up.
  eng::engine().Get<eng::SaveData>().SetBool(kSoundKey, SoundManager::OnMusic());
}

void QuibDefaultUxSettings::SetStateVibrationGame(bool state) {
  SoundManager::OnVibration(state);
  eng::engine().Get<eng::SaveData>().SetBool(kVibrationKey, SoundManager::OnVibration());
}

bool QuibDefaultUxSettings::EnabledSystem() const {
  auto active = [](const eng::Ref<eng::SceneObject>& window) { return window && window->activeSelf(); };
  return active(_currentWindowSettings) || active(_currentWindowExitGame);
}

}  // namespace game
