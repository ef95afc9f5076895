#pragma once

#include "engine/scene/component.h"

namespace pkg {

/// A button's switch for the distance fog of everything the renderer draws.
class QuibFogOnOff : public eng::Component {
 public:
  void OnOff();
};

}  // namespace pkg
