#pragma once

#include <memory>

#include "core/ui/quib_ui_toggle.h"
#include "core/ui/quib_user_settings.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"
#include "engine/ui/text/label.h"

namespace core {

/// One row of the settings menu: the setting's name and a toggle that sets it. While the row
/// is enabled after `InitElement`, the toggle's event reaches the setting.
class QuibElementUserSetup : public eng::Component {
 public:
  void InitElement(const std::shared_ptr<QuibUserGameSetup>& setup);
  void OnEnable() override;
  /// Removes every run-time listener of the toggle; those wired by content stay.
  void OnDisable() override;

  eng::Ref<eng::ui::Label> nameSetup;
  eng::Ref<QuibUiToggle> toggle;
  std::shared_ptr<QuibUserGameSetup> currentSetup;

 private:
  void Listen();
};

/// The settings menu: when it starts, one row per user setting, in the asset's order, built
/// once from the row template under `contentMenuSetup`.
class QuibSettingsUi : public eng::Component {
 public:
  void OnStart() override { LoadListSetup(); }
  /// Nothing when the user settings service does not exist.
  void LoadListSetup();
  /// A missing row template, or one without a row component, is a fault of the content and
  /// throws std::logic_error.
  void CreateElement(const std::shared_ptr<QuibUserGameSetup>& setup);

  std::shared_ptr<eng::Template> prefabSetupElement;
  /// The object whose transform holds the rows.
  eng::Ref<eng::SceneObject> contentMenuSetup;
};

}  // namespace core
