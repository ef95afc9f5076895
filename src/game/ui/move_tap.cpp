#include "game/ui/move_tap.h"

#include <cmath>

#include "engine/engine.h"

namespace game {

void MoveTap::OnFrame() {
  _t += eng::engine().time().smoothDelta() * _speed;
  const float x = _radius * std::cos(_t);
  const float y = _radius * std::sin(2 * _t) * 0.5f;
  transform().SetLocalPosition({x + _offset.x, y + _offset.y, _offset.z});
}

}  // namespace game
