#pragma once

#include <cstdint>
#include <memory>

#include "options.h"

namespace playtest {

class Hands;
class Sight;

/// Someone at the game: before every frame they look at it and may act, but only through the
/// hands, as a person would. `now` is the seconds since the tool started, on the frames' clock.
class Player {
 public:
  virtual ~Player() = default;
  virtual void Act(const Sight& sight, Hands& hands, double now) = 0;
  /// The game started again on the same save; whatever the hands held is gone.
  virtual void Restarted() {}
};

std::unique_ptr<Player> MakePlayer(PlayerKind kind, std::uint64_t seed);
std::unique_ptr<Player> MakeMonkey(std::uint64_t seed);

}  // namespace playtest
