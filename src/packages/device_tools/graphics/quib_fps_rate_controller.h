#pragma once

#include "engine/scene/component.h"

namespace pkg {

/// Asks the host loop for 60 frames a second when it starts.
class QuibFpsRateController : public eng::Component {
 public:
  static constexpr int kTargetFrameRate = 60;

  void OnStart() override;
};

}  // namespace pkg
