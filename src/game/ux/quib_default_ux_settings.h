#pragma once

#include <memory>

#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

namespace game {

/// The sound switch's two events; content decides what they mute.
struct EventSoundSettings {
  eng::Event<> handleEnablingSound;
  eng::Event<> handleShutdownSound;
};

struct EventOpenWindow {
  eng::Event<> handleOpenWindowSettings;
  eng::Event<> handleOpenWindowExit;
  eng::Event<> handleCloseWindow;
};

/// The privacy-policy button's event; opening the link is its listener's business.
struct EventOpenPrivacyPolicy {
  eng::Event<> handleClickOpenPrivacyPolice;
};

/// The settings window and the exit window every product gets: their templates, their events,
/// and, once built, the two windows under a host that outlives every scene.
class QuibDefaultUxSettings : public eng::DataAsset {
 public:
  static constexpr const char* kResourceName = "QuibDefaultUxSettings";
  static constexpr const char* kSoundKey = "OnSounds";
  static constexpr const char* kVibrationKey = "OnVibration";

  // Set by content.
  std::shared_ptr<eng::Template> prefabWindowSettings;
  std::shared_ptr<eng::Template> prefabWindowExitGame;
  EventSoundSettings eventSoundSettings;
  EventOpenPrivacyPolicy eventOpenPrivacyPolicy;
  EventOpenWindow eventOpenWindow;

  /// Builds the windows under `parent` once; a parent kept from before that still exists wins.
  void InitSystem(eng::SceneObject& parent);
  /// Builds both windows hidden, loads the stored switches and applies them to the toggles.
  void InitWindow();

  void OpenWindowSettings();
  void CloseWindowSettings();
  void OpenWindowExitGame();
  void CloseWindowExitGame();
  /// Asks the application to quit.
  void ExitGame();
  void ClickOpenPrivacyPolicy();
  /// The sound switch: stores it, raises the matching sound event and saves it.
  void SetStateSoundGame(bool state);
  /// The vibration switch: stores it (which gates the haptics) and saves it.
  void SetStateVibrationGame(bool state);
  /// Either window is showing.
  bool EnabledSystem() const;

  eng::SceneObject* WindowSettings() const { return _currentWindowSettings.Get(); }
  eng::SceneObject* WindowExitGame() const { return _currentWindowExitGame.Get(); }

 private:
  eng::SceneObject& Build(const eng::Template& prefab, const char* name);
  void ApplyToToggles(bool sound, bool vibration);

  eng::Ref<eng::SceneObject> _currentParent;
  eng::Ref<eng::SceneObject> _currentWindowSettings;
  eng::Ref<eng::SceneObject> _currentWindowExitGame;
};

}  // namespace game
