/*
 * Draws the interface's icons and rank shields from formulas. DesignOf and ShieldDesign turn an
 * icon or a rank's colour into a function from a point to a colour, built on the polygon, disc and
 * shield tests. Paint samples that function over a square grid and stores the averages in a
 * texture. The two public functions give Shared a key and a factory, and the factory picks the
 * design and paints it.
 */
#include "content/models/icons/icon_textures.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/models/palette.h"
#include "content/models/shared.h"

namespace content {
namespace {

using eng::Color;
using eng::Vec2;

constexpr int kSize = 128;
constexpr int kSamples = 4;  // a side, for smooth edges

/// A picture is the colour at each point of the unit square, y up.
using Design = std::function<Color(Vec2)>;

// Casts a ray to the right of the point and flips the answer at each edge it crosses, so an odd
// count means inside, whichever way the corners run. An empty list gives false, since the loop
// body never reads the wrapped `j`.
bool InPolygon(Vec2 p, const std::vector<Vec2>& points) {
  bool inside = false;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2 a = points[i];
    const Vec2 b = points[j];
    // The first test drops edges that don't span the point's height, level ones included, so the
    // division never meets a zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool InDisc(Vec2 p, Vec2 center, float radius) { return glm::distance(p, center) <= radius; }

// Ten corners, 36 degrees apart, starting straight up and alternating between the outer and inner
// radius, which gives five tips.
std::vector<Vec2> StarPoints(Vec2 center, float outer, float inner) {
  std::vector<Vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = eng::kPi / 2 + static_cast<float>(i) * eng::kPi / 5;
    const float radius = i % 2 == 0 ? outer : inner;
    points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

/// The shield's outline scaled by `scale` about its middle: a flat top with rounded shoulders
/// and sides that curve to a point.
bool InShield(Vec2 p, float scale) {
  const Vec2 q = (p - Vec2(0.5f, 0.5f)) / scale;
  const float top = 0.42f;
  const float bottom = -0.46f;
  if (q.y > top || q.y < bottom) return false;
  // The two halves meet at a half width of 0.40 where q.y is 0. It narrows to 0.34 at the top and
  // to 0 at the bottom. The range check above keeps the square root's argument from going
  // negative.
  const float halfWidth =
      q.y > 0 ? 0.40f - 0.06f * std::pow(q.y / top, 6.0f) : 0.40f * std::sqrt(1 - std::pow(q.y / bottom, 2.0f));
  return std::abs(q.x) <= halfWidth;
}

// White even at zero alpha, so that filtering between a shape and its clear surround doesn't
// darken the edge.
const Color kClear(1, 1, 1, 0);
const Color kFull(1, 1, 1, 1);

Color Solid(bool inside) { return inside ? kFull : kClear; }

Design DesignOf(Icon icon) {
  switch (icon) {
    case Icon::Bolt:
      return [](Vec2 p) {
        return Solid(InPolygon(p, {{0.56f, 0.96f},
                                   {0.2f, 0.44f},
                                   {0.46f, 0.44f},
                                   {0.36f, 0.04f},
                                   {0.8f, 0.58f},
                                   {0.54f, 0.58f},
                                   {0.72f, 0.96f}}));
      };
    case Icon::SplitBall:
      return [](Vec2 p) {
        return Solid(InDisc(p, {0.5f, 0.34f}, 0.24f) || InDisc(p, {0.22f, 0.76f}, 0.14f) ||
                     InDisc(p, {0.78f, 0.76f}, 0.14f));
      };
    case Icon::Hourglass:
      return [](Vec2 p) {
        const bool bars =
            std::abs(p.x - 0.5f) < 0.32f && (std::abs(p.y - 0.91f) < 0.05f || std::abs(p.y - 0.09f) < 0.05f);
        const bool glass = InPolygon(
            p, {{0.24f, 0.86f}, {0.76f, 0.86f}, {0.54f, 0.5f}, {0.76f, 0.14f}, {0.24f, 0.14f}, {0.46f, 0.5f}});
        return Solid(bars || glass);
      };
    case Icon::Star: return [](Vec2 p) { return Solid(InPolygon(p, StarPoints({0.5f, 0.46f}, 0.48f, 0.22f))); };
    case Icon::Crown:
      return [](Vec2 p) {
        const bool body = InPolygon(p, {{0.08f, 0.3f},
                                        {0.06f, 0.78f},
                                        {0.3f, 0.54f},
                                        {0.5f, 0.86f},
                                        {0.7f, 0.54f},
                                        {0.94f, 0.78f},
                                        {0.92f, 0.3f}});
        const bool base = p.x > 0.1f && p.x < 0.9f && p.y > 0.14f && p.y < 0.26f;
        return Solid(body || base);
      };
    case Icon::Coin:
      return [](Vec2 p) {
        const float d = glm::distance(p, {0.5f, 0.5f});
        // Tested from the outside in: clear ground, a rim 0.1 wide, then the star or the gold
        // face. These colours are the coin's own, not white.
        if (d > 0.48f) return kClear;
        if (d > 0.38f) return Color(0.88f, 0.63f, 0.13f, 1);
        return InPolygon(p, StarPoints({0.5f, 0.48f}, 0.22f, 0.1f)) ? Color(1, 0.95f, 0.7f, 1) : palette::kGold;
      };
    case Icon::Lock:
      return [](Vec2 p) {
        // Soft diagonal stripes: a locked card reads as set aside.
        const bool stripe = std::fmod(p.x + p.y, 0.25f) < 0.125f;
        return stripe ? Color(0.62f, 0.64f, 0.7f, 1) : Color(0.55f, 0.57f, 0.63f, 1);
      };
    case Icon::Check:
      return [](Vec2 p) {
        return Solid(
            InPolygon(p, {{0.1f, 0.52f}, {0.24f, 0.66f}, {0.4f, 0.5f}, {0.78f, 0.88f}, {0.92f, 0.74f}, {0.4f, 0.22f}}));
      };
  }
  // Reached only by a value outside the enumerators, which paints as an empty picture.
  return [](Vec2) { return kClear; };
}

// Indexed by rank, lowest first. ShieldTexture takes its upper limit from the array's size.
const std::array<Color, 6> kRankColors = {eng::Rgb(0x86593a), eng::Rgb(0xd48a45), eng::Rgb(0xa4b0c6),
                                          eng::Rgb(0xf2b933), eng::Rgb(0x4fc9ee), eng::Rgb(0xa45cf2)};

Design ShieldDesign(Color face) {
  return [face](Vec2 p) {
    if (!InShield(p, 1)) return kClear;
    // Inside the full outline but outside the one at 0.84 lies the rim, the face colour darkened
    // to 0.62.
    if (!InShield(p, 0.84f)) return Color(glm::vec3(face) * 0.62f, 1);
    if (InPolygon(p, StarPoints({0.5f, 0.5f}, 0.25f, 0.11f))) return Color(1, 1, 1, 0.95f);
    // A lighter upper half gives the face some relief.
    return p.y > 0.5f ? Color(glm::min(glm::vec3(face) * 1.12f, glm::vec3(1)), 1) : face;
  };
}

std::shared_ptr<eng::Texture> Paint(const Design& design) {
  auto texture = std::make_shared<eng::Texture>(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      glm::vec3 colour(0);
      float alpha = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Vec2 at((static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / kSize,
                        (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / kSize);
          const Color c = design(at);
          // Weighted by alpha, so clear samples add nothing to the colour. With 4 of 16 samples
          // opaque white, the sum 4 over alpha 4 stays white and the pixel's alpha is 4 / 16 =
          // 0.25.
          colour += glm::vec3(c) * c.a;
          alpha += c.a;
        }
      }
      const float n = kSamples * kSamples;
      // The alpha check avoids dividing by zero where no sample hit the shape.
      texture->SetPixel(x, y, alpha > 0 ? Color(colour / alpha, alpha / n) : kClear);
    }
  }
  texture->SetWrapMode(eng::WrapMode::Clamp);
  texture->Apply();
  return texture;
}

}  // namespace

std::shared_ptr<eng::Texture> IconTexture(Icon icon) {
  return Shared<eng::Texture>("content.texture.icon." + std::to_string(static_cast<int>(icon)),
                              [icon] { return Paint(DesignOf(icon)); });
}

std::shared_ptr<eng::Texture> ShieldTexture(int rank) {
  const int last = static_cast<int>(kRankColors.size()) - 1;
  // Clamped before the key is made, so ranks past either end use the same key as the nearest known
  // rank: 9 becomes 5, and -1 becomes 0.
  const int index = rank < 0 ? 0 : (rank > last ? last : rank);
  return Shared<eng::Texture>("content.texture.shield." + std::to_string(index),
                              [index] { return Paint(ShieldDesign(kRankColors[static_cast<std::size_t>(index)])); });
}

}  // namespace content
