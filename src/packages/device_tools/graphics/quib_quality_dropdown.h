#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widgets/dropdown.h"

namespace pkg {

/// Chooses the renderer's quality level from the dropdown on the same object: when it starts
/// the dropdown shows the current level, and content binds the dropdown's changes to
/// `ChangeQuality`.
class QuibQualityDropdown : public eng::Component {
 public:
  eng::Ref<eng::ui::Dropdown> dropdown;

  void OnStart() override;
  /// The index into the renderer's quality levels, clamped to them.
  void ChangeQuality(int qualityLevel);
};

}  // namespace pkg
