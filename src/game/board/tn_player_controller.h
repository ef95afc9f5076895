#pragma once

#include <memory>

#include "engine/scene/resources.h"
#include "game/quib_timer.h"

namespace game {

class LevelsBoard;
class Player;

/// One side of a match: its data and its gold payout, which every `_speedGiveResources` seconds
/// pays the side the gold of the blocks it owns (and, with a ladder, adds it to its money).
class TNPlayerController : public eng::DataAsset {
 public:
  // Set by content.
  Player* currentPlayer = nullptr;
  bool _isLocalPlayer = false;
  LevelsBoard* _levelsBoard = nullptr;
  int _speedGiveResources = 2;

  bool IsLocalPlayer() const { return _isLocalPlayer; }
  /// Fresh side data and a new payout timer.
  void Init();
  void StartAlive();
  /// Stops the payouts and clears the side's gold and blocks.
  void StopAlive();
  /// One payout, then the timer again.
  void AddResources();

 private:
  std::unique_ptr<QuibTimer> _timer;
  eng::ScopedConnection _payout;
};

}  // namespace game
