#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace eng {

class Mesh;

/// Texels of the shadow map, from (x0, y0) up to but not including (x1, y1).
struct TexelRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
  bool Overlaps(const TexelRect& other) const {
    return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
  }
  TexelRect Union(const TexelRect& other) const {
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
  }
  bool operator==(const TexelRect&) const = default;
};

/// Remembers what the shadow map holds, so that a frame draws again only the texels whose
/// casters moved, changed, came or went. Depth keeps the nearest caster whatever the order, so
/// clearing those texels and drawing every caster that overlaps them gives the very map a full
/// redraw would.
class ShadowCache {
 public:
  /// One caster as the map sees it.
  struct Caster {
    const Mesh* mesh = nullptr;
    std::uint64_t revision = 0;  // the mesh's, so that an edited or a new mesh never matches
    Mat4 model{1};
    TexelRect rect;         // where it can reach in the map
    bool animated = false;  // moved in the shader, so never the same from frame to frame
  };

  /// The map's settings and this frame's casters; returns the parts of the map to clear and draw
  /// again: none when nothing changed, the whole map when the settings did.
  std::vector<TexelRect> Update(const Mat4& lightViewProj, int size, float depthBias, std::vector<Caster> casters);
  /// The map's texels are lost (a new texture): the next update draws all of it.
  void Forget() { holds_ = false; }

 private:
  bool holds_ = false;
  Mat4 lightViewProj_{1};
  int size_ = 0;
  float depthBias_ = 0;
  std::vector<Caster> casters_;  // sorted by mesh, revision and placement
};

}  // namespace eng
