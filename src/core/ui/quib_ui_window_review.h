#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace core {

/// The star row of the review window: lights the first N stars and passes N on as the rating.
class QuibUiWindowReview : public eng::Component {
 public:
  void OnEnable() override { ShowEnabledStar(0); }
  void ShowEnabledStar(int count);

  std::vector<eng::Ref<eng::ui::Image>> stars;
  eng::ui::Sprite starEnabled;
  eng::ui::Sprite starDisable;
};

}  // namespace core
