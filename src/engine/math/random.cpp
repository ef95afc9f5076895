/*
 * Turns raw generator draws into ranged numbers and evenly spread points. The point methods draw
 * through the float Range, so the order of calls decides what a seed yields.
 */
#include "engine/math/random.h"

#include <cmath>

namespace eng {

int Random::Range(int min, int maxExclusive) {
  // An empty range returns without drawing, so the generator does not advance.
  if (maxExclusive <= min) return min;
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(generator_);
}

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  if (max == min) return min;
  // The top value is reachable, as callers of an inclusive range expect.
  double unit = static_cast<double>(generator_() >> 11) / static_cast<double>((1ull << 53) - 1);
  return static_cast<float>(min + (max - min) * unit);
}

Vec3 Random::OnUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float angle = Range(0.0f, 2 * kPi);
  float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

// The cube root spreads points evenly by volume: half the radius holds an eighth of the ball, and
// a draw of 0.125 gives 0.5.
Vec3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

Vec2 Random::InsideUnitCircle() {
  float angle = Range(0.0f, 2 * kPi);
  float r = std::sqrt(Value());
  return {r * std::cos(angle), r * std::sin(angle)};
}

}  // namespace eng
