#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace showcase {

/// Wires a user setting to the scene: when it starts it applies the setting's stored value and
/// from then on every new one, as an editor binding of the setting's event would.
class FollowSetting : public eng::Component {
 public:
  void OnStart() override;

  /// The setting's save key.
  std::string id;
  std::function<void(bool)> apply;
};

}  // namespace showcase
