#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/quib_singleton.h"
#include "core/splash/quib_event_handle.h"
#include "engine/scene/resources.h"

namespace core {

/// One on/off setting of the product: stored under `Id` in the save data (true until first
/// set), and announced through `StateChange` whenever it is set, so that what content wires to
/// it follows the stored value.
class QuibUserGameSetup {
 public:
  /// Restores the stored value (true when there is none), which also saves and announces it.
  void InitSetup();
  bool State() const { return state; }
  /// Stores, saves, logs and announces the value, every time, even when it did not change.
  void State(bool value);
  void SetState(bool value) { State(value); }

  std::string Id;
  std::string Name;
  bool state = false;
  QuibEventHandleBool StateChange;
};

/// The product's user settings, "QuibUserGameSettings" among the resources, in menu order.
class QuibUserGameSettingsSo : public eng::DataAsset {
 public:
  std::vector<std::shared_ptr<QuibUserGameSetup>> setups;
};

/// The user settings service: on its first frame it loads the settings asset and restores
/// every setting from the save data. Nothing else reads the settings; their effect is what
/// content wires to their events.
class QuibUsesGameSettings : public QuibSingleton<QuibUsesGameSettings> {
 public:
  static constexpr std::string_view kFullName = "Quib.QuibCore.QuibUsesGameSettings";

  enum class SwitchType { Toggle = 0, Slider = 1 };

  void OnStart() override;
  void InitSetup();
  /// Appends one action to the loader's first-priority list that makes the service under the root.
  static void RegisterAtStartup();

  std::shared_ptr<QuibUserGameSettingsSo> gameSettingsSo;
  bool isCreateUiMenu = false;
};

}  // namespace core
