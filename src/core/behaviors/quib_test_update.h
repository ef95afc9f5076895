#pragma once

#include "core/behaviors/quib_behavior.h"

namespace core {

/// A behaviour that only counts its frame calls, for checking the update loop.
class QuibTestUpdate : public QuibBehavior<QuibTestUpdate>, public IQuibBehaviorUpdate {
 public:
  void QuibUpdate() override { ++i; }
  void Do() { ++i; }
  int i = 0;
};

}  // namespace core
