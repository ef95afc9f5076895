/*
 * Adds the version label and the update button to the lobby, and keeps the button's visibility in
 * step with the remote settings. `UpdateOffer` checks when it is created and again on each
 * configuration event, until it is destroyed.
 */
#include "content/game/version_foot.h"

#include "content/game/ui_kit.h"
#include "core/settings/quib_game_settings_cloud.h"
#include "core/ui/quib_version_show.h"

namespace content {

void UpdateOffer::OnCreate() {
  subscription_ =
      core::QuibGameSettingsCloud::ConfigUpdated().Subscribe(*this, [this](plat::ConfigOrigin) { Refresh(); });
  Refresh();
}

// Zero stands for no subscription, so a repeated call does nothing.
void UpdateOffer::OnDestroy() {
  if (subscription_) core::QuibGameSettingsCloud::ConfigUpdated().Unsubscribe(subscription_);
  subscription_ = 0;
}

void UpdateOffer::Refresh() {
  if (!button) return;
  // Asking `Instance` would make the cloud when it is missing; without one there is no news.
  bool update =
      core::QuibGameSettingsCloud::HasInstance() && core::QuibGameSettingsCloud::Instance()->HasNewAppVersion();
  // This also hides the button again when a later configuration no longer reports a newer version.
  button->SetActive(update);
}

void BuildVersionFoot(eng::Transform& lobby) {
  auto& update = ui::ChunkyButton(lobby, "Update", {0.5f, 0}, {0, 66}, {190, 46}, "UPDATE", palette::kGold, 24);
  auto& opener = update.object().AddComponent<core::QuibUpdateGameButton>();
  update.clicked.Subscribe(opener, [&opener] { opener.OpenUpdate(); });

  auto& label = ui::Text(lobby, "Version", {0.5f, 0}, {0, 22}, {320, 26}, "", 17, palette::kWhite);
  label.object().AddComponent<core::QuibVersionShow>();
  // The component sits on the label because the button's object is the one it switches off.
  label.object().AddComponent<UpdateOffer>().button = update.object();
}

}  // namespace content
