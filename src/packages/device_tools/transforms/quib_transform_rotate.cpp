#include "packages/device_tools/transforms/quib_transform_rotate.h"

#include <utility>

#include "engine/engine.h"

namespace pkg {

// Every axis turns by its speed times the smoothed frame time, so the spin is the same at any
// frame rate.
void QuibTransformRotate::OnFrame() {
  const float seconds = engine().time().smoothDelta();
  eng::Transform& spun = transform();
  for (const auto& [axis, speed] : {std::pair{eng::kRight, eulerAnglesSpeed.x}, std::pair{eng::kUp, eulerAnglesSpeed.y},
                                    std::pair{eng::kForward, eulerAnglesSpeed.z}}) {
    spun.SetRotation(eng::AngleAxis(speed * seconds, axis) * spun.rotation());
  }
}

}  // namespace pkg
