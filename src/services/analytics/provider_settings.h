#pragma once

#include "core/settings/quib_game_settings_so.h"

namespace svc {

/// The framework settings that an analytics provider's start reads. Without them the start
/// fails, and the analytics application logs the failure.
const core::QuibGameSettingsSo& ProviderSettings();

/// The gate the providers share: consent, then the provider's switch and, inside the editor,
/// its editor switch. The settings are read only once consent is given.
using ProviderSwitch = bool core::QuibGameSettingsSo::*;
bool ProviderAllowed(bool consent, ProviderSwitch enabled, ProviderSwitch inEditorEnabled);

}  // namespace svc
