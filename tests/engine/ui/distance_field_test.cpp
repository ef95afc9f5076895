#include "engine/ui/text/distance_field.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(DistanceField, MeasuresFromTheEdgeBothWays) {
  // A 6 x 6 square, its left column half covered.
  constexpr int kSize = 6;
  std::vector<std::uint8_t> coverage(kSize * kSize, 255);
  for (int y = 0; y < kSize; ++y) coverage[y * kSize] = 128;
  auto field = eng::ui::MakeDistanceField(coverage.data(), kSize, kSize, kSize, 4);
  ASSERT_EQ(field.width, 14);
  ASSERT_EQ(field.height, 14);
  auto at = [&](int x, int y) {
    return static_cast<int>(field.values[static_cast<std::size_t>(y + 4) * field.width + x + 4]);
  };
  EXPECT_NEAR(at(0, 3), 128, 1);        // the half-covered column is the edge
  EXPECT_NEAR(at(2, 3), 128 + 64, 1);   // two pixels in: half the spread
  EXPECT_NEAR(at(-2, 3), 128 - 64, 1);  // two pixels out
  EXPECT_EQ(at(-4, 3), 0);              // the spread away and beyond
  EXPECT_GT(at(3, 3), at(1, 3));
  // Outside a corner the distance is Euclidean, from the corner pixel.
  EXPECT_NEAR(at(kSize, kSize), 128 - std::sqrt(2.0) * 32, 1);  // one across, one up
  EXPECT_EQ(at(kSize + 2, kSize + 3), 0);                       // 3 and 4: five away
}

}  // namespace
