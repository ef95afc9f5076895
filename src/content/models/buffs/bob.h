#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace content {

/// Floats its object up and down and turns it slowly about y, so that a buff catches the eye.
/// It moves only its own object's local place, around where it was made; put it on a child of
/// whatever the game places. Copies start at different points of the swing.
class Bob : public eng::Component {
 public:
  void OnCreate() override;
  void OnFrame() override;

  /// Height of the swing above the rest place, and seconds for one up and down.
  float height = 0.18f;
  float period = 1.6f;
  /// Degrees a second about y; 0 keeps its turn.
  float spin = 45;
  /// Swells the object a little at the top of each swing (0: not at all).
  float squash = 0;

 private:
  eng::Vec3 rest_{0};
  eng::Quat restRotation_{1, 0, 0, 0};
  eng::Vec3 restScale_{1};
  float phase_ = 0;
};

}  // namespace content
