/*
 * Draws the flags in code: each design is a function from a point to a colour, and a table pairs
 * it with a name. FlagTexture wraps the index into the table and asks for the shared texture under
 * the flag's name; Paint makes it by averaging 16 samples of the design for each pixel and cutting
 * rounded corners into the alpha. Within a design the first matching test wins, so shapes in front
 * must be tested first.
 */
#include "content/models/flags/flag_textures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/models/palette.h"
#include "content/models/shared.h"

namespace content {
namespace {

using eng::Color;
using eng::Vec2;

constexpr int kWidth = 96;
constexpr int kHeight = 64;
constexpr float kAspect = static_cast<float>(kWidth) / static_cast<float>(kHeight);
constexpr int kSamples = 4;  // a side, for smooth edges

/// A flag is the colour at each point, x from 0 to 1.5 and y from 0 (bottom) to 1.
using Design = Color (*)(Vec2 p);

bool InDisc(Vec2 p, Vec2 center, float radius) { return glm::distance(p, center) <= radius; }
bool Wave(Vec2 p, float height, float amplitude) {
  // Two full waves fit across the flag's width. For height 0.36 and amplitude 0.05 the edge swings
  // between 0.31 and 0.41.
  return p.y < height + amplitude * std::sin(p.x * 2 * eng::kPi / kAspect * 2);
}

Color Lagoon(Vec2 p) {
  if (InDisc(p, {0.32f, 0.7f}, 0.17f)) return palette::kGold;
  if (Wave(p, 0.36f, 0.05f)) return palette::kSeaDeep;
  if (Wave(p, 0.46f, 0.05f)) return palette::kWhite;
  return palette::kSeaShallow;
}

Color Coral(Vec2 p) {
  // Zero at the centre and 1 on a diamond reaching 0.5 sideways and 0.38 up and down; 0.45 is the
  // same diamond at 45% of the size.
  const float diamond = std::abs(p.x - kAspect * 0.5f) / 0.5f + std::abs(p.y - 0.5f) / 0.38f;
  if (diamond <= 0.45f) return palette::kInk;
  if (diamond <= 1) return palette::kWhite;
  return palette::kRival;
}

Color Meadow(Vec2 p) {
  if (InDisc(p, {0.4f, 0.5f}, 0.2f)) return palette::kGold;
  for (float line : {0.3f, 0.5f, 0.7f}) {
    if (p.x > 0.78f && p.x < 1.32f && std::abs(p.y - line) < 0.045f) return palette::kWhite;
  }
  return palette::kGrass;
}

Color Dusk(Vec2 p) {
  if (p.y > 0.34f) return InDisc(p, {kAspect * 0.5f, 0.34f}, 0.26f) ? palette::kWhite : palette::kBuff;
  return palette::kGold;
}

Color Harbor(Vec2 p) {
  const float ring = glm::distance(p, {0.34f, 0.68f});
  if (ring > 0.12f && ring < 0.2f) return palette::kWhite;
  for (float stripe : {0.12f, 0.26f}) {
    if (std::abs(p.y - stripe) < 0.045f) return palette::kSeaShallow;
  }
  return palette::kInk;
}

Color Sandbar(Vec2 p) {
  const float wedge = p.x / 0.62f + std::abs(p.y - 0.5f) / 0.5f;
  if (wedge <= 1) return InDisc(p, {0.19f, 0.5f}, 0.09f) ? palette::kRival : palette::kPlayer;
  return palette::kSand;
}

Color Kite(Vec2 p) {
  const float ring = glm::distance(p, {kAspect * 0.5f, 0.5f});
  if (ring > 0.18f && ring < 0.28f) return palette::kWhite;
  // The colours swap between the halves and again across the ring: the left half is kGold outside
  // and kPlayer inside, the right half the other way round.
  return (p.x < kAspect * 0.5f) == (ring > 0.28f) ? palette::kGold : palette::kPlayer;
}

Color Tide(Vec2 p) {
  if (Wave(p, 0.22f, 0.06f)) return palette::kPlayer;
  if (Wave(p, 0.46f, 0.06f)) return palette::kSeaShallow;
  return palette::kWhite;
}

Color Ember(Vec2 p) {
  const float tip = 0.72f - std::abs(p.y - 0.5f) * 1.2f;
  if (p.x < tip) return InDisc(p, {0.22f, 0.5f}, 0.08f) ? palette::kGold : palette::kInk;
  if (p.x < tip + 0.14f) return palette::kWhite;
  return palette::kFlame;
}

Color Palm(Vec2 p) {
  if (p.y < 0.22f) return palette::kSand;
  if (InDisc(p, {kAspect * 0.62f, 0.6f}, 0.22f)) return palette::kGrass;
  return palette::kSeaDeep;
}

Color Split(Vec2 p) {
  // Zero along the diagonal from top left to bottom right and positive above it: (0, 1) gives 0
  // and (1.5, 1) gives 1.
  const float across = p.y + p.x / kAspect - 1;
  if (InDisc(p, {kAspect * 0.5f, 0.5f}, 0.13f)) return palette::kGold;
  if (std::abs(across) < 0.06f) return palette::kWhite;
  return across > 0 ? palette::kPlayer : palette::kSand;
}

Color Berry(Vec2 p) {
  if (p.x < 0.36f) {
    for (float y : {0.25f, 0.5f, 0.75f}) {
      if (InDisc(p, {0.18f, y}, 0.075f)) return palette::kRival;
    }
    return palette::kWhite;
  }
  return palette::kBuff;
}

struct Flag {
  std::string_view name;
  Design design;
};

// The order fixes which index gives which flag, so inserting one shifts those after it. Raise the
// size only together with a new entry, as an unfilled one would hold a null design.
constexpr std::array<Flag, 12> kFlags{{
    {"Lagoon", Lagoon},
    {"Coral", Coral},
    {"Meadow", Meadow},
    {"Dusk", Dusk},
    {"Harbor", Harbor},
    {"Sandbar", Sandbar},
    {"Kite", Kite},
    {"Tide", Tide},
    {"Ember", Ember},
    {"Palm", Palm},
    {"Split", Split},
    {"Berry", Berry},
}};

int Wrap(int index) {
  const int count = static_cast<int>(kFlags.size());
  // The remainder keeps the index's sign, so the count is added before a second one is taken: -1
  // stays -1, then becomes 11, the last flag.
  return ((index % count) + count) % count;
}

/// How much of the pixel lies inside the flag's rounded outline.
float Corner(float x, float y) {
  const float radius = 7;
  // Distance is measured to the nearest point of a rectangle set in by the radius. The pixel
  // centre (0.5, 0.5) is about 9.2 from (7, 7) and comes out clear; (0.5, 32) is 6.5 away and
  // stays opaque.
  const float cx = std::clamp(x, radius, kWidth - radius);
  const float cy = std::clamp(y, radius, kHeight - radius);
  return std::clamp(radius - std::hypot(x - cx, y - cy) + 0.5f, 0.0f, 1.0f);
}

std::shared_ptr<eng::Texture> Paint(Design design) {
  auto texture = std::make_shared<eng::Texture>(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Color sum(0);
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Both axes are divided by the height, so that units stay square and discs round; x then
          // runs to 96 / 64 = 1.5.
          const Vec2 at((static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / kHeight,
                        (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / kHeight);
          sum += design(at);
        }
      }
      Color color = sum / static_cast<float>(kSamples * kSamples);
      // A faint sheen toward the top keeps a flat flag from looking printed.
      const float sheen = 0.94f + 0.06f * static_cast<float>(y) / kHeight;
      color = Color(glm::vec3(color) * sheen, Corner(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
      texture->SetPixel(x, y, color);
    }
  }
  texture->SetWrapMode(eng::WrapMode::Clamp);
  texture->Apply();
  return texture;
}

}  // namespace

int FlagCount() { return static_cast<int>(kFlags.size()); }

std::string_view FlagName(int index) { return kFlags[static_cast<std::size_t>(Wrap(index))].name; }

std::shared_ptr<eng::Texture> FlagTexture(int index) {
  const Flag& flag = kFlags[static_cast<std::size_t>(Wrap(index))];
  return Shared<eng::Texture>("content.texture.flag." + std::string(flag.name), [&] { return Paint(flag.design); });
}

}  // namespace content
