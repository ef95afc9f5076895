/*
 * Fills the settings menu with one row per setting and ties each row's toggle to its setting.
 * LoadListSetup walks the settings asset, CreateElement builds a row from the template, and
 * InitElement shows the stored state before it starts listening.
 */
#include "core/ui/quib_settings_ui.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace core {

void QuibElementUserSetup::InitElement(const std::shared_ptr<QuibUserGameSetup>& setup) {
  nameSetup->SetText(setup->Name);
  // Only listeners wired by content hear this first value: the row's own comes after it.
  toggle->StateToggle(setup->State());
  eng::Log::Info("Кнопка настроек получачила значение {}", setup->State() ? "True" : "False");
  // Must be set before Listen, which takes its pointer from here; OnEnable also uses it to tell
  // whether the row has been initialised.
  currentSetup = setup;
  Listen();
}

void QuibElementUserSetup::OnEnable() {
  if (currentSetup) Listen();
}

void QuibElementUserSetup::OnDisable() {
  if (toggle) toggle->handleState.RemoveAllListeners();
}

void QuibElementUserSetup::Listen() {
  // The listener holds the setting weakly, so the toggle's event does not keep it alive; the row's
  // currentSetup does.
  std::weak_ptr<QuibUserGameSetup> setup = currentSetup;
  toggle->handleState.AddListener([setup](bool value) {
    if (auto held = setup.lock()) held->SetState(value);
  });
}

void QuibSettingsUi::LoadListSetup() {
  if (!QuibUsesGameSettings::HasInstance()) return;
  auto& settings = QuibUsesGameSettings::Instance()->gameSettingsSo;
  if (!settings) return;
  for (auto& setup : settings->setups) {
    // Empty entries in the asset are skipped and leave no blank row.
    if (setup) CreateElement(setup);
  }
}

void QuibSettingsUi::CreateElement(const std::shared_ptr<QuibUserGameSetup>& setup) {
  if (!prefabSetupElement) throw std::logic_error("the settings menu has no row template");
  eng::SceneObject& row = engine().Instantiate(*prefabSetupElement, &contentMenuSetup->transform());
  auto* element = row.GetComponent<QuibElementUserSetup>();
  if (!element) throw std::logic_error("the settings row template '" + row.name() + "' has no QuibElementUserSetup");
  element->InitElement(setup);
}

}  // namespace core
