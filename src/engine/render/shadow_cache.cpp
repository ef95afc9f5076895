#include "engine/render/shadow_cache.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

namespace eng {
namespace {

/// The map is marked in square tiles, this many to a side.
constexpr int kTilesAcross = 32;

/// Orders casters by mesh, revision and placement; 0 when the map cannot tell them apart.
int Compare(const ShadowCache::Caster& a, const ShadowCache::Caster& b) {
  if (a.mesh != b.mesh) return std::less<const Mesh*>{}(a.mesh, b.mesh) ? -1 : 1;
  if (a.revision != b.revision) return a.revision < b.revision ? -1 : 1;
  // By the bits, so that the order is total and a placement matches only itself.
  const float* pa = glm::value_ptr(a.model);
  const float* pb = glm::value_ptr(b.model);
  for (int i = 0; i < 16; ++i) {
    const auto x = std::bit_cast<std::uint32_t>(pa[i]);
    const auto y = std::bit_cast<std::uint32_t>(pb[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

/// The tiles of the map that are to be drawn again.
class DirtyTiles {
 public:
  explicit DirtyTiles(int size)
      : size_(size),
        tile_(std::max(1, (size + kTilesAcross - 1) / kTilesAcross)),
        across_((size + tile_ - 1) / tile_),
        marked_(static_cast<std::size_t>(across_ * across_), false) {}

  void Mark(const TexelRect& rect) {
    const int x0 = std::max(rect.x0, 0);
    const int y0 = std::max(rect.y0, 0);
    const int x1 = std::min(rect.x1, size_);
    const int y1 = std::min(rect.y1, size_);
    if (x0 >= x1 || y0 >= y1) return;
    for (int ty = y0 / tile_; ty <= (y1 - 1) / tile_; ++ty) {
      for (int tx = x0 / tile_; tx <= (x1 - 1) / tile_; ++tx) {
        if (marked_[Index(tx, ty)]) continue;
        marked_[Index(tx, ty)] = true;
        ++count_;
      }
    }
  }

  bool MostOfTheMap() const { return count_ * 2 > across_ * across_; }

  /// The marked tiles as rectangles: runs along each row, each joined to the run of the same
  /// columns in the row before.
  std::vector<TexelRect> Rects() const {
    std::vector<TexelRect> rects;
    std::vector<std::size_t> open;  // the rectangles that reach the row before
    for (int ty = 0; ty < across_; ++ty) {
      std::vector<std::size_t> reaching;
      for (int tx = 0; tx < across_;) {
        if (!marked_[Index(tx, ty)]) {
          ++tx;
          continue;
        }
        int end = tx;
        while (end < across_ && marked_[Index(end, ty)]) ++end;
        const TexelRect run{tx * tile_, ty * tile_, std::min(end * tile_, size_), std::min((ty + 1) * tile_, size_)};
        auto above =
            std::ranges::find_if(open, [&](std::size_t i) { return rects[i].x0 == run.x0 && rects[i].x1 == run.x1; });
        if (above != open.end()) {
          rects[*above].y1 = run.y1;
          reaching.push_back(*above);
        } else {
          reaching.push_back(rects.size());
          rects.push_back(run);
        }
        tx = end;
      }
      open = std::move(reaching);
    }
    return rects;
  }

 private:
  std::size_t Index(int tx, int ty) const {
    return static_cast<std::size_t>(ty) * static_cast<std::size_t>(across_) + static_cast<std::size_t>(tx);
  }

  int size_;
  int tile_;
  int across_;
  std::vector<bool> marked_;
  int count_ = 0;
};

}  // namespace

std::vector<TexelRect> ShadowCache::Update(const Mat4& lightViewProj, int size, float depthBias,
                                           std::vector<Caster> casters) {
  std::ranges::sort(casters, [](const Caster& a, const Caster& b) { return Compare(a, b) < 0; });
  const bool animated = std::ranges::any_of(casters, &Caster::animated);
  const bool sameMap =
      holds_ && !animated && lightViewProj == lightViewProj_ && size == size_ && depthBias == depthBias_;
  DirtyTiles dirty(size);
  if (sameMap) {
    // A caster on one list and not the other marks where it was, or where it is now.
    auto before = casters_.cbegin();
    auto now = casters.cbegin();
    while (before != casters_.cend() || now != casters.cend()) {
      const int order = before == casters_.cend() ? 1 : now == casters.cend() ? -1 : Compare(*before, *now);
      if (order < 0) {
        dirty.Mark((before++)->rect);
      } else if (order > 0) {
        dirty.Mark((now++)->rect);
      } else {
        ++before;
        ++now;
      }
    }
  }
  holds_ = true;
  lightViewProj_ = lightViewProj;
  size_ = size;
  depthBias_ = depthBias;
  casters_ = std::move(casters);
  if (!sameMap || dirty.MostOfTheMap()) return {TexelRect{0, 0, size, size}};
  return dirty.Rects();
}

}  // namespace eng
