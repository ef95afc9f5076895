#pragma once

#include "engine/scene/component.h"

namespace core {

/// Gives the label on its object the window manager's interface font when it starts.
class QuibUIText : public eng::Component {
 public:
  void OnStart() override;
};

/// Marks an interface element for custom handling; it has no behaviour of its own.
class QuibCustomUiElements : public eng::Component {};

}  // namespace core
