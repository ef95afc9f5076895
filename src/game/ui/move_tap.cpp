/*
 * Advances a phase each frame and places the object on a curve that swings vertically twice per
 * sideways swing.
 */
#include "game/ui/move_tap.h"

#include <cmath>

#include "engine/engine.h"
#include "game/ui/element_position.h"

namespace game {

void MoveTap::OnFrame() {
  _t += eng::engine().time().smoothDelta() * _speed;
  const float x = _radius * std::cos(_t);
  const float y = _radius * std::sin(2 * _t) * 0.5f;
  SetElementPosition(*this, {x + _offset.x, y + _offset.y, _offset.z});
}

}  // namespace game
