#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace game {

/// Moves its object along a figure eight around `_offset`: the tutorial's hand that shows how to
/// steer.
class MoveTap : public eng::Component {
 public:
  // Set by content.
  float _speed = 10;
  float _radius = 1;
  eng::Vec3 _offset{0};

  void OnFrame() override;

 private:
  float _t = 0;
};

}  // namespace game
