#include "packages/device_tools/graphics/quib_active_on_off.h"

#include "engine/scene/scene_object.h"

namespace pkg {

void QuibActiveOnOff::OnOff() { object().SetActive(!object().activeSelf()); }

}  // namespace pkg
