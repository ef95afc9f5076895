/*
 * Looks up the framework settings and decides from them whether an analytics provider may start.
 */
#include "services/analytics/provider_settings.h"

#include <stdexcept>

#include "core/settings/quib_game_settings.h"
#include "engine/engine.h"

namespace svc {

const core::QuibGameSettingsSo& ProviderSettings() {
  auto* settings = core::QuibGameSettings::Instance();
  if (!settings || !settings->quibGameSettingsSo)
    throw std::runtime_error("the framework settings \"QuibGameSettings\" are not loaded");
  return *settings->quibGameSettingsSo;
}

bool ProviderAllowed(bool consent, ProviderSwitch enabled, ProviderSwitch inEditorEnabled) {
  if (!consent) return false;
  const auto& so = ProviderSettings();
  bool inEditor = eng::engine().config().platform == eng::PlatformKind::Editor;
  // The editor switch can only narrow: with enabled true and inEditorEnabled false the result is
  // false in the editor, true elsewhere.
  return so.*enabled && (!inEditor || so.*inEditorEnabled);
}

}  // namespace svc
