#pragma once

#include "engine/scene/component.h"

namespace content {

/// Keeps its object lying on the ground under its parent, a soft dark blob that shrinks and
/// fades as the parent rises, so that a flying ball's height reads at a glance. It moves only
/// itself and runs in the late handlers, after whatever moved the parent.
class GroundShadow : public eng::Component {
 public:
  void OnLateFrame() override;

  /// Height of the surface it lies on.
  float groundHeight = 0.03f;
  /// Diameter at ground level and the height at which it has faded to nothing.
  float size = 0.75f;
  float fadeHeight = 16.0f;
};

}  // namespace content
