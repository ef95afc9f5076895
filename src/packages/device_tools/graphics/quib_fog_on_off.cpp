#include "packages/device_tools/graphics/quib_fog_on_off.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace pkg {

void QuibFogOnOff::OnOff() {
  bool& fog = engine().Get<eng::Renderer>().environment.fog.enabled;
  fog = !fog;
}

}  // namespace pkg
