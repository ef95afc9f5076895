/*
 * Registers a start-up step that creates a host object carrying this component. On creation the
 * component loads its settings, lets them set up their system on the host, and ties the back
 * action to the exit window; enabling and disabling it switches the input with it.
 */
#include "game/ux/quib_default_ux.h"

#include "core/base/quib_log.h"
#include "core/startup/quib_loader.h"
#include "engine/engine.h"
#include "game/ux/quib_default_ux_settings.h"

namespace game {

void QuibDefaultUx::RegisterAtStartup() {
  // Nothing is created at this call; the host appears when the loader runs the list.
  core::QuibLoader::Lists().SystemsInitializeFuncListLastPriority.Add(
      [] { eng::engine().CreateObject(kHostName).AddComponent<QuibDefaultUx>(); });
}

std::unique_ptr<eng::InputActions> QuibDefaultUx::MakeInput() {
  auto input = std::make_unique<eng::InputActions>();
  input->name = "QuibDefaultUxInput";
  // One binding for the keyboard and one for touch devices, whose back key arrives as Escape.
  const auto back = eng::InputBinding::OfKey(eng::Key::Back);
  input->AddMap("Input").AddAction("Back", eng::InputAction::Kind::Button, {back, back});
  return input;
}

void QuibDefaultUx::OnCreate() {
  _settings = engine().resources().Load<QuibDefaultUxSettings>(QuibDefaultUxSettings::kResourceName);
  if (_settings) {
    _settings->InitSystem(object());
  } else {
    // Start-up goes on without settings: the input is still made, but a back press then does
    // nothing.
    LogError("Settings not found!");
  }
  _input = MakeInput();
  // The path has to match the map and action names given in `MakeInput`.
  _input->Action("Input/Back").performed.Subscribe(*this, [this] {
    if (_settings) _settings->OpenWindowExitGame();
  });
}

void QuibDefaultUx::OnEnable() {
  if (_input) _input->Enable();
}

void QuibDefaultUx::OnDisable() {
  if (_input) _input->Disable();
}

void QuibDefaultUx::ClickEscape() {
  if (_settings) _settings->OpenWindowExitGame();
}

void QuibDefaultUx::LogError(std::string_view message) const {
  core::QuibLog::LogError(kHostName, std::string(_prefix) + ": " + std::string(message));
}

}  // namespace game
