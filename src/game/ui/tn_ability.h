#pragma once

#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/resources.h"
#include "engine/ui/texture.h"

namespace game {

class TNAbilityIcons;

/// A timed ability the shop sells: its effect begins and ends with its two events.
class TNAbility : public eng::DataAsset {
 public:
  // Set by content.
  eng::ui::Sprite icons;
  /// Seconds the ability lasts; its countdown runs for the whole seconds. At least 1.
  float timeJob = 10;
  eng::Event<> handleStartAbility, handleEndAbility;

  /// Links the shop entry that sells it.
  void Init(TNAbilityIcons& icons);
  /// Makes its shop entry available again.
  void EnableIcon();

 private:
  eng::Ref<TNAbilityIcons> _currentIcons;
};

}  // namespace game
