#pragma once

namespace game {

class PlayerInput;

/// Small questions the game asks of the interface.
class QuibHelper {
 public:
  /// Whether the interface has a raycast target under the touch position.
  static bool IsOverUi(const PlayerInput& input);
};

}  // namespace game
