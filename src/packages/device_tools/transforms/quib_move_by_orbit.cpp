#include "packages/device_tools/transforms/quib_move_by_orbit.h"

#include "engine/engine.h"
#include "packages/device_tools/transforms/rotate_around.h"

namespace pkg {

void QuibMoveByOrbit::OnStart() {
  if (!target) return;
  _point = target->transform().position();
  transform().LookAt(_point);
}

// The smoothed frame time keeps the orbit from jittering with uneven frames.
void QuibMoveByOrbit::OnFrame() {
  if (!target) return;
  RotateAround(transform(), target->transform().position(), eng::kUp, speedMod * engine().time().smoothDelta());
}

}  // namespace pkg
