#include "packages/device_tools/graphics/quib_quality_dropdown.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace pkg {

void QuibQualityDropdown::OnStart() {
  dropdown = GetComponent<eng::ui::Dropdown>();
  dropdown->SetValue(engine().Get<eng::Renderer>().qualityLevel(), false);
}

void QuibQualityDropdown::ChangeQuality(int qualityLevel) {
  engine().Get<eng::Renderer>().SetQualityLevel(qualityLevel);
}

}  // namespace pkg
