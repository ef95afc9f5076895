#pragma once

#include <memory>
#include <string_view>

#include "engine/input/input_actions.h"
#include "engine/scene/component.h"

namespace game {

class QuibDefaultUxSettings;

/// Brings up the default settings and exit windows at the end of start-up, on its own host
/// that outlives every scene, and opens the exit window on each press of the back key.
class QuibDefaultUx : public eng::Component {
 public:
  static constexpr std::string_view _prefix = "QuibDefaultUx";
  static constexpr const char* kHostName = "QuibDefaultUxCore";

  /// The start hook: asks the loader to make the host in its last step.
  static void RegisterAtStartup();
  /// The back-key map "Input" with its button "Back", on Escape (the phone's back key).
  static std::unique_ptr<eng::InputActions> MakeInput();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ClickEscape();
  void LogError(std::string_view message) const;
  void Log(std::string_view) const {}
  QuibDefaultUxSettings* Settings() const { return _settings.get(); }

 private:
  std::unique_ptr<eng::InputActions> _input;
  std::shared_ptr<QuibDefaultUxSettings> _settings;
};

}  // namespace game
