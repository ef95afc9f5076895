/*
 * Fills the version label and opens the update link, both from the cloud settings. Creating the
 * label starts a task that waits for the game settings, subscribes to configuration updates and
 * then draws once; each later update redraws the text.
 */
#include "core/ui/quib_version_show.h"

#include "core/settings/quib_game_settings.h"
#include "core/settings/quib_game_settings_cloud.h"
#include "core/startup/quib_game_core.h"
#include "engine/engine.h"
#include "engine/host/open_url.h"

namespace core {

void QuibVersionShow::OnCreate() { Run(); }

eng::Task<> QuibVersionShow::Run() {
  _text = object().GetComponent<eng::ui::Label>();
  co_await QuibSingleton<QuibGameSettings>::WaitInstance();
  subscription_ = QuibGameSettingsCloud::ConfigUpdated().Subscribe(
      *this, [this](plat::ConfigOrigin origin) { ConfigUpdated(origin); });
  UpdateUi();
}

void QuibVersionShow::OnDestroy() {
  // The subscription is still zero when the object goes before the wait in Run has ended.
  if (subscription_) QuibGameSettingsCloud::ConfigUpdated().Unsubscribe(subscription_);
  subscription_ = 0;
}

void QuibVersionShow::ConfigUpdated(plat::ConfigOrigin origin) {
  (void)origin;
  UpdateUi();
}

void QuibVersionShow::UpdateUi() {
  auto* cloud = QuibGameSettingsCloud::Instance();
  if (!cloud || !_text) return;
  // Version 1.2 in group B, with no update and a debug build, gives "v1.2-B  debug"; both spaces
  // stay when the middle part is empty.
  std::string text = "v" + eng::engine().config().version + "-" + cloud->AbGroup() + " ";
  if (cloud->HasNewAppVersion()) text += "update available";
  text += " ";
  if (QuibGameCore::isDebugBuild()) text += "debug";
  _text->SetText(std::move(text));
}

void QuibUpdateGameButton::OpenUpdate() {
  auto* cloud = QuibGameSettingsCloud::Instance();
  if (!cloud || !cloud->HasNewAppVersion()) return;
  switch (eng::engine().config().platform) {
    case eng::PlatformKind::IPhone: openUrl(cloud->GetUrl(QuibGameSettingsSo::UrlType::UpdateIos)); break;
    case eng::PlatformKind::Android:
      // On Android the link opens only while IsUdpAndroid is false; the editor case uses the same
      // link without that check.
      if (!cloud->IsUdpAndroid()) openUrl(cloud->GetUrl(QuibGameSettingsSo::UrlType::UpdateAndroid));
      break;
    case eng::PlatformKind::Editor: openUrl(cloud->GetUrl(QuibGameSettingsSo::UrlType::UpdateAndroid)); break;
    default: break;
  }
}

}  // namespace core
