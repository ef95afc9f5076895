#pragma once

#include <string>

#include "core/settings/quib_game_settings_so.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/ui/widgets/button.h"

namespace core {

/// A button that opens one of the framework's configured links. It listens to its button only
/// while enabled, and the engine opens only web and store addresses; any other text is refused.
class QuibHttpOpenButton : public eng::Component {
 public:
  using UrlType = QuibGameSettingsSo::UrlType;

  void OnEnable() override;
  void OnDisable() override;
  void OpenUrl();
  /// The link of `type`: the remote configuration's value of its key, or else the settings
  /// asset's link. It makes the remote configuration service when there is none.
  static std::string Link(UrlType type);

  UrlType type = UrlType::Site;
  eng::Ref<eng::ui::Button> button;

 private:
  eng::Connection listener_;
};

}  // namespace core
