#pragma once

#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace eng {

/// The sun: parallel light shining along its object's forward (+z) direction, with soft shadows.
/// The renderer uses the first enabled one.
class DirectionalLight : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  Color color{1, 0.97f, 0.92f, 1};
  float intensity = 0.6f;
  bool shadows = true;
  /// 0 leaves shadowed surfaces as lit ones, 1 leaves them only the ambient light.
  float shadowStrength = 0.75f;
  /// How far surfaces are pushed along their normal before the shadow test, in shadow texels.
  float shadowNormalBias = 1.5f;
  /// Depth bias of the shadow casters (polygon offset units).
  float shadowDepthBias = 2.0f;

  Vec3 direction() const;
};

}  // namespace eng
