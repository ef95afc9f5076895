/*
 * Draws the icons from formulas instead of image files. Each shape is a test that says whether a
 * point of the square from -1 to 1 lies inside it; the painter runs that test on a grid of points
 * in every pixel and stores the covered share as alpha. The public function keys the result by
 * icon, so the painter runs when the shared store asks for it.
 */
#include "content/ux/ux_icons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/models/shared.h"
#include "engine/math/math.h"

namespace content {
namespace {

using eng::Vec2;

constexpr int kSize = 96;
constexpr int kSamples = 4;  // a side, for smooth edges

bool Box(Vec2 p, Vec2 center, Vec2 half) {
  return std::abs(p.x - center.x) <= half.x && std::abs(p.y - center.y) <= half.y;
}

bool RoundBox(Vec2 p, Vec2 center, Vec2 half, float radius) {
  // The half size includes the rounding. With half width 0.3 and radius 0.12, the point (0.3, 0)
  // gives d.x = 0.12, which equals the radius and so lies right on the edge.
  const Vec2 d = glm::abs(p - center) - half + Vec2(radius);
  return glm::length(glm::max(d, Vec2(0))) + std::min(std::max(d.x, d.y), 0.0f) <= radius;
}

/// Eight rounded teeth around a ring with a hole.
bool Gear(Vec2 p) {
  const float r = glm::length(p);
  const float angle = std::atan2(p.y, p.x);
  // The cosine peaks eight times a turn. From 0.25 up the tooth is full and the rim reaches 0.84,
  // from -0.15 down it is gone and the rim is 0.6, and the slope between gives slanted flanks.
  const float tooth = std::clamp((std::cos(angle * 8) + 0.15f) * 2.5f, 0.0f, 1.0f);
  return r <= 0.6f + 0.24f * tooth && r >= 0.27f;
}

/// A loudspeaker with two sound waves.
bool Speaker(Vec2 p) {
  if (Box(p, {-0.55f, 0}, {0.17f, 0.24f})) return true;
  // The cone widens from a half height of 0.24 at its left end to 0.24 + 0.45 * 1.2 = 0.78 at its
  // right.
  if (p.x >= -0.4f && p.x <= 0.05f && std::abs(p.y) <= 0.24f + (p.x + 0.4f) * 1.2f) return true;
  const Vec2 from = p - Vec2(0.02f, 0);
  const float r = glm::length(from);
  const bool ahead = std::abs(std::atan2(from.y, from.x)) < 0.85f;
  return ahead && ((r > 0.3f && r < 0.43f) || (r > 0.57f && r < 0.7f));
}

/// A phone buzzing: its outline and a pair of ticks on each side.
bool Vibration(Vec2 p) {
  const bool body = RoundBox(p, {0, 0}, {0.3f, 0.6f}, 0.12f) && !RoundBox(p, {0, 0}, {0.19f, 0.49f}, 0.05f);
  const bool button = Box(p, {0, -0.4f}, {0.07f, 0.03f});
  // Folding x to its absolute value lets one pair of boxes draw the ticks on both sides.
  const float side = std::abs(p.x);
  const bool ticks =
      Box(Vec2(side, p.y), {0.48f, 0}, {0.05f, 0.28f}) || Box(Vec2(side, p.y), {0.66f, 0}, {0.05f, 0.16f});
  return body || button || ticks;
}

bool Cross(Vec2 p) {
  // Turns the point by 45 degrees (0.7071 is one over the square root of two), so two upright bars
  // become a diagonal cross.
  const float u = (p.x + p.y) * 0.7071f;
  const float v = (p.x - p.y) * 0.7071f;
  return RoundBox({u, v}, {0, 0}, {0.62f, 0.14f}, 0.14f) || RoundBox({u, v}, {0, 0}, {0.14f, 0.62f}, 0.14f);
}

bool Inside(UxIcon icon, Vec2 p) {
  switch (icon) {
    case UxIcon::Gear: return Gear(p);
    case UxIcon::Speaker: return Speaker(p);
    case UxIcon::Vibration: return Vibration(p);
    case UxIcon::Cross: return Cross(p);
  }
  return false;
}

std::shared_ptr<eng::Texture> Paint(UxIcon icon) {
  auto texture = std::make_shared<eng::Texture>(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples sit at the centres of a 4 by 4 grid in the pixel: the first one of pixel 0
          // falls at 0.125 / 96 * 2 - 1, about -0.997.
          const Vec2 at((static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / kSize * 2 - 1,
                        (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / kSize * 2 - 1);
          covered += Inside(icon, at) ? 1 : 0;
        }
      }
      // With 8 of 16 samples inside, alpha is 0.5. Colour stays white even where alpha is 0, so
      // smooth scaling brings no dark fringe.
      texture->SetPixel(x, y, eng::Color(1, 1, 1, static_cast<float>(covered) / (kSamples * kSamples)));
    }
  }
  texture->SetWrapMode(eng::WrapMode::Clamp);
  texture->Apply();
  return texture;
}

}  // namespace

std::shared_ptr<eng::Texture> UxIconTexture(UxIcon icon) {
  return Shared<eng::Texture>("content.texture.ux." + std::to_string(static_cast<int>(icon)),
                              [icon] { return Paint(icon); });
}

}  // namespace content
