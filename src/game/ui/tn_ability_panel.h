#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class TNAbilityIcons;

/// The shop's entries, in display order: revealed one after another, hidden together.
class TNAbilityPanel : public eng::Component {
 public:
  // Set by content.
  std::vector<eng::Ref<TNAbilityIcons>> _icons;

  /// Restarts the reveal: each entry's appearing event, 0.1 s apart, the first at once.
  void Show();
  /// Shrinks every entry's body to nothing.
  void HideIcons();
  /// Buys the entry at a random index; a locked one buys nothing.
  void BuyRandomAbility();

 private:
  eng::Routine Reveal();

  eng::RoutineHandle _reveal;
};

}  // namespace game
