#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"

namespace eng {

/// How a line's strip turns: toward the camera, or lying flat facing up (marks on the ground).
enum class LineAlignment { View, Flat };
/// Stretch runs u from 0 to 1 over the whole line (scale it with the material); Tile counts u in
/// world units, so a texture repeats once a unit.
enum class LineTextureMode { Stretch, Tile };

/// A point of a strip: where it is, how wide and what colour.
struct RibbonPoint {
  Vec3 position;
  float width;
  Color color;
};

/// Builds camera-facing (or flat) triangle strips through points, for lines and trails. Strips
/// show both faces only with a double-sided material (the default one is).
class Ribbon {
 public:
  /// Catmull-Rom points between each pair, so that few points still make a smooth curve.
  static std::vector<RibbonPoint> Smooth(std::span<const RibbonPoint> points, int subdivisions, bool loop);
  /// Appends the strip's world-space triangles.
  static void Build(std::span<const RibbonPoint> points, const Vec3& eye, LineAlignment alignment,
                    LineTextureMode textureMode, bool loop, std::vector<Vertex>& vertices,
                    std::vector<std::uint32_t>& indices);
  /// The shared material of lines and trails that name none: unlit, blended, white.
  static std::shared_ptr<Material> DefaultMaterial();
};

}  // namespace eng
