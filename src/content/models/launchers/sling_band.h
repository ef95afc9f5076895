#pragma once

#include "engine/math/math.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/scene/component.h"

namespace content {

/// Stretches a slingshot's band from one fork tip through the pouch to the other, the pouch
/// sitting just behind the armed ball, so that pulling the ball back pulls the band. Runs in the
/// late handlers, after the launcher has moved its spawn point.
class SlingBand : public eng::Component {
 public:
  void OnLateFrame() override;

  /// The fork tips, in the slingshot's space.
  eng::Vec3 leftTip{0};
  eng::Vec3 rightTip{0};
  /// Where the ball sits; without one the band hangs between the tips.
  eng::Ref<eng::SceneObject> ballPoint;
  /// The pouch's object, moved behind the ball, and the line drawn through it.
  eng::Ref<eng::SceneObject> pouch;
  eng::Ref<eng::LineRenderer> band;
};

}  // namespace content
