#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/ui/tn_ability.h"

namespace eng::ui {
class Image;
class Label;
}  // namespace eng::ui

namespace game {

/// The countdown of one running ability: its effect starts with it and ends with it, after
/// which the countdown slides out to the right and goes.
class TNAbilityTimer : public eng::Component {
 public:
  // Set by content.
  eng::Ref<eng::ui::Label> textTimer;
  eng::Ref<eng::ui::Image> imageIcon;
  /// Raised when the countdown ends.
  eng::Event<TNAbilityTimer&> handleCompleteAbility;

  /// Starts the ability and counts its whole seconds down.
  void Init(TNAbility& ability);
  /// Ends the ability, frees its shop entry and slides the countdown away.
  void RemoveAbility();
  /// Where the ended countdown slides to: out to the right, at its own height.
  eng::Vec3 EndPosition() const;

  bool Running() const { return static_cast<bool>(_currentAbility); }
  int TickCount() const { return _tickCount; }

  void OnFrame() override;
  /// An ability never outlives its countdown.
  void OnDisable() override;

 private:
  eng::Routine Tick();
  /// `stopTick` is false when the countdown itself ends.
  void End(bool stopTick);

  eng::Ref<TNAbility> _currentAbility;
  int _tickCount = 0;
  bool _removeAbility = false;
  eng::RoutineHandle _tick;
};

}  // namespace game
