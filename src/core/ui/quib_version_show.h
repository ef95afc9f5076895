#pragma once

#include <functional>
#include <string_view>

#include "engine/async/task.h"
#include "engine/host/open_url.h"
#include "engine/scene/component.h"
#include "engine/ui/text/label.h"
#include "platform/services/remote_config.h"

namespace core {

/// The version label: "v<version>-<A/B group> [update available] [debug]", rewritten after
/// every remote-configuration update.
class QuibVersionShow : public eng::Component {
 public:
  void OnCreate() override;
  void OnDestroy() override;
  void UpdateUi();
  void ConfigUpdated(plat::ConfigOrigin origin);

  eng::ui::Label* _text = nullptr;

 private:
  eng::Task<> Run();
  int subscription_ = 0;
};

/// The update button: opens the store page of the application when a newer version is out.
class QuibUpdateGameButton : public eng::Component {
 public:
  void OpenUpdate();

  /// Hands a link to the system; tests put their own here.
  std::function<bool(std::string_view)> openUrl = eng::OpenUrl;
};

}  // namespace core
