/*
 * Opens a configured link when the button is clicked, looking the link up at each click.
 */
#include "core/ui/quib_http_open_button.h"

#include "core/settings/quib_game_settings_cloud.h"
#include "engine/host/open_url.h"

namespace core {

void QuibHttpOpenButton::OnEnable() {
  // Dropping the old subscription first keeps a repeated enable from opening the link twice.
  listener_.Disconnect();
  if (button) listener_ = button->clicked.Subscribe(object(), [this] { OpenUrl(); });
}

void QuibHttpOpenButton::OnDisable() { listener_.Disconnect(); }

void QuibHttpOpenButton::OpenUrl() { eng::OpenUrl(Link(type)); }

std::string QuibHttpOpenButton::Link(UrlType type) {
  auto* cloud = QuibGameSettingsCloud::Instance();
  return cloud ? cloud->GetUrl(type) : std::string();
}

}  // namespace core
