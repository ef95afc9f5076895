/*
 * Hands the first setting with a matching Id to apply, once with its current state and then on
 * changes; without a service, settings or match nothing happens.
 */
#include "showcase/follow_setting.h"

#include "core/ui/quib_user_settings.h"

namespace showcase {

void FollowSetting::OnStart() {
  if (!apply || !core::QuibUsesGameSettings::HasInstance()) return;
  auto* service = core::QuibUsesGameSettings::Instance();
  if (!service || !service->gameSettingsSo) return;
  for (auto& setup : service->gameSettingsSo->setups) {
    if (!setup || setup->Id != id) continue;
    apply(setup->State());
    setup->StateChange.AddListener(*this, apply);  // ends with this component
    return;
  }
}

}  // namespace showcase
