/*
 * Gives an aim line its dotted look. StyleAimLine sets up the renderer and takes the side's
 * material from AimLineMaterial, which in turn uses the single dot of AimDotTexture for both
 * sides.
 */
#include "content/models/launchers/aim_line_look.h"

#include <algorithm>
#include <cmath>

#include "content/models/shared.h"

namespace content {

std::shared_ptr<eng::Texture> AimDotTexture() {
  return Shared<eng::Texture>("content.texture.aim_dot", [] {
    constexpr int kSize = 32;
    auto texture = std::make_shared<eng::Texture>(kSize, kSize);
    const float center = (kSize - 1) * 0.5f;
    const float radius = kSize * 0.3f;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        float distance = std::hypot(static_cast<float>(x) - center, static_cast<float>(y) - center);
        // A one-pixel ramp around the radius of 9.6: full alpha up to a distance of 9.1, none from
        // 10.1 on. The square's border stays clear, so repeated dots don't touch.
        float alpha = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
        texture->SetPixel(x, y, {1, 1, 1, alpha});
      }
    }
    // The material's texture scale runs past 1, so the dot must repeat rather than clamp.
    texture->SetWrapMode(eng::WrapMode::Repeat);
    texture->SetFilterMode(eng::FilterMode::Trilinear);
    texture->Apply();
    return texture;
  });
}

std::shared_ptr<eng::Material> AimLineMaterial(Side side) {
  const bool player = side == Side::Player;
  // The key differs by side, so a texture scale set for one side's line doesn't change the
  // other's.
  return Shared<eng::Material>(player ? "content.material.aim_line.player" : "content.material.aim_line.rival", [&] {
    auto material = std::make_shared<eng::Material>();
    material->name = player ? "PlayerAimLine" : "RivalAimLine";
    material->unlit = true;
    material->blend = eng::BlendMode::Transparent;
    material->doubleSided = true;
    material->fog = false;
    material->mainTexture = AimDotTexture();
    material->mainTextureScale = {12, 1};
    return material;
  });
}

void StyleAimLine(eng::LineRenderer& line, Side side) {
  line.material = AimLineMaterial(side);
  line.textureMode = eng::LineTextureMode::Stretch;
  line.alignment = eng::LineAlignment::View;
  line.width = 0.34f;
  line.smoothing = 4;
  // Nearly even up to 0.85 of the length; most of the fade falls in the last 0.15.
  line.color = eng::Gradient(
      {{0, eng::Color(1, 1, 1, 0.95f)}, {0.85f, eng::Color(1, 1, 1, 0.9f)}, {1, eng::Color(1, 1, 1, 0.5f)}});
}

}  // namespace content
