#include "engine/ui/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng::ui {
namespace {

constexpr float kFar = 1e20f;

/// Squared distance transform of one line in place: each value becomes the least of
/// f(p) + (q - p)^2 over all p, by the lower envelope of the parabolas rooted at each sample.
class LineTransform {
 public:
  explicit LineTransform(int length)
      : values_(static_cast<std::size_t>(length)),
        roots_(static_cast<std::size_t>(length)),
        bounds_(static_cast<std::size_t>(length) + 1) {}

  void Run(float* line, int length, int stride) {
    for (int i = 0; i < length; ++i) values_[i] = line[static_cast<std::ptrdiff_t>(i) * stride];
    int hull = 0;
    roots_[0] = 0;
    bounds_[0] = -std::numeric_limits<float>::infinity();
    bounds_[1] = std::numeric_limits<float>::infinity();
    for (int q = 1; q < length; ++q) {
      float crossing = Crossing(q, roots_[hull]);
      while (crossing <= bounds_[hull]) {
        --hull;
        crossing = Crossing(q, roots_[hull]);
      }
      ++hull;
      roots_[hull] = q;
      bounds_[hull] = crossing;
      bounds_[hull + 1] = std::numeric_limits<float>::infinity();
    }
    hull = 0;
    for (int q = 0; q < length; ++q) {
      while (bounds_[hull + 1] < static_cast<float>(q)) ++hull;
      float offset = static_cast<float>(q - roots_[hull]);
      line[static_cast<std::ptrdiff_t>(q) * stride] = offset * offset + values_[roots_[hull]];
    }
  }

 private:
  /// Where the parabolas rooted at q and p cross.
  float Crossing(int q, int p) const {
    auto fq = static_cast<double>(values_[q]) + static_cast<double>(q) * q;
    auto fp = static_cast<double>(values_[p]) + static_cast<double>(p) * p;
    return static_cast<float>((fq - fp) / (2.0 * (q - p)));
  }

  std::vector<float> values_;
  std::vector<int> roots_;
  std::vector<float> bounds_;
};

void Transform2d(std::vector<float>& grid, int width, int height) {
  LineTransform line(std::max(width, height));
  for (int x = 0; x < width; ++x) line.Run(&grid[static_cast<std::size_t>(x)], height, width);
  for (int y = 0; y < height; ++y) line.Run(&grid[static_cast<std::size_t>(y) * width], width, 1);
}

}  // namespace

DistanceField MakeDistanceField(const std::uint8_t* coverage, int width, int height, int pitch, int spread) {
  DistanceField field;
  field.width = width + 2 * spread;
  field.height = height + 2 * spread;
  const auto cells = static_cast<std::size_t>(field.width) * field.height;
  // Squared distances to the nearest inside pixel (for outside ones) and to the nearest
  // outside pixel (for inside ones); a partly covered pixel starts that far from the edge.
  std::vector<float> toInside(cells, kFar);
  std::vector<float> toOutside(cells, 0.0f);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float cover = static_cast<float>(coverage[static_cast<std::ptrdiff_t>(y) * pitch + x]) / 255.0f;
      std::size_t at = static_cast<std::size_t>(y + spread) * field.width + (x + spread);
      if (cover >= 1) {
        toInside[at] = 0;
        toOutside[at] = kFar;
      } else if (cover > 0) {
        float outside = std::max(0.0f, 0.5f - cover);
        float inside = std::max(0.0f, cover - 0.5f);
        toInside[at] = outside * outside;
        toOutside[at] = inside * inside;
      }
    }
  }
  Transform2d(toInside, field.width, field.height);
  Transform2d(toOutside, field.width, field.height);
  field.values.resize(cells);
  const float scale = 128.0f / static_cast<float>(spread);
  for (std::size_t i = 0; i < cells; ++i) {
    float inside = std::sqrt(toOutside[i]) - std::sqrt(toInside[i]);
    field.values[i] = static_cast<std::uint8_t>(std::clamp(std::lround(128.0f + inside * scale), 0L, 255L));
  }
  return field;
}

}  // namespace eng::ui
