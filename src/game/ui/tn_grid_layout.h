#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

class TNAbilityTimer;

/// The column of running ability countdowns, in order of purchase: each slides into its slot,
/// and when one ends the others close up.
class TNGridLayout : public eng::Component {
 public:
  /// The vertical step between slots.
  float _offsetY = 125;

  void OnStart() override;
  void OnEnable() override { _isEnabledObject = true; }
  void OnDisable() override { _isEnabledObject = false; }
  void OnFrame() override;

  void AddAbility(TNAbilityTimer& timer);
  /// Drops an ended countdown from the column after 0.3 s; while the column is disabled it
  /// stays listed until `RemoveAllAbility`.
  void RemoveAbility(TNAbilityTimer& timer);
  /// Ends every countdown whose ability still runs and empties the column.
  void RemoveAllAbility();

  /// The slot of list index `index`; a countdown beyond the fourth takes a further slot below.
  eng::Vec3 Slot(std::size_t index) const;
  std::size_t Count() const { return _timers.size(); }

 private:
  struct Listed {
    eng::Ref<TNAbilityTimer> timer;
    eng::ScopedConnection completed;
  };
  eng::Routine DropAfterDelay(eng::Ref<TNAbilityTimer> timer);
  void Drop(const TNAbilityTimer* timer);

  bool _showAnimation = false;
  std::vector<Listed> _timers;
  std::vector<eng::Vec3> _positions;
  bool _isEnabledObject = false;
};

}  // namespace game
