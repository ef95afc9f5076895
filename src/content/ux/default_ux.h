#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "game/ux/quib_default_ux_settings.h"

namespace content {

inline constexpr const char* kPrivacyPolicyUrl = "https://example.com/privacy";

/// The settings and exit windows in the game's style, wired as the editor would: the sound
/// switch mutes or restores every mixer group and the privacy button opens the policy page.
std::shared_ptr<game::QuibDefaultUxSettings> MakeDefaultUxSettings();

/// The gear at the top right of `window` that opens the settings window.
void AddSettingsGear(eng::Transform& window);

}  // namespace content
