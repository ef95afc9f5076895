#pragma once

#include <cstdint>
#include <random>

#include "engine/math/math.h"

namespace eng {

/// The engine's seeded random source; the same seed gives the same run.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : generator_(seed) {}
  void Seed(std::uint64_t seed) { generator_.seed(seed); }
  /// An integer in [min, maxExclusive); min itself when the range is empty.
  int Range(int min, int maxExclusive);
  /// A float in [min, max], whichever way round they are given.
  float Range(float min, float max);
  /// A float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }
  Vec3 OnUnitSphere();
  Vec3 InsideUnitSphere();
  Vec2 InsideUnitCircle();

 private:
  std::mt19937_64 generator_;
};

}  // namespace eng
