#pragma once

#include "engine/scene/component.h"

namespace pkg {

/// A button's switch that shows or hides its own object.
class QuibActiveOnOff : public eng::Component {
 public:
  void OnOff();
};

}  // namespace pkg
