#include "packages/device_tools/graphics/quib_fps_rate_controller.h"

#include "engine/engine.h"

namespace pkg {

void QuibFpsRateController::OnStart() { engine().SetTargetFrameRate(kTargetFrameRate); }

}  // namespace pkg
