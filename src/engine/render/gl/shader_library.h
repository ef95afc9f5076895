#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/gl/program.h"

namespace eng::gl {

/// Feature bits of the lit surface shader; each combination is compiled once, when first drawn.
namespace features {
inline constexpr unsigned kTexture = 1u << 0;
inline constexpr unsigned kUnlit = 1u << 1;
inline constexpr unsigned kShadows = 1u << 2;
inline constexpr unsigned kFogLinear = 1u << 3;
inline constexpr unsigned kFogExp = 2u << 3;
inline constexpr unsigned kFogExp2 = 3u << 3;
inline constexpr unsigned kFogMask = 3u << 3;
inline constexpr unsigned kWave = 1u << 5;
inline constexpr unsigned kShadowTaps4 = 1u << 6;
inline constexpr unsigned kShadowTaps9 = 2u << 6;
inline constexpr unsigned kShadowTapsMask = 3u << 6;
}  // namespace features

/// The renderer's shaders. Vertex inputs: 0 position, 1 normal, 2 uv, 3 colour; per instance
/// 4-7 the model matrix, 8-10 the normal matrix (w of 8: receives shadows), 11 the tint.
class ShaderLibrary {
 public:
  Program& Surface(unsigned featureBits);
  /// Depth only, for the shadow map.
  Program& Depth(bool wave);
  /// Full-screen copy of a texture, with colour grading and vignette when `graded` and its edges
  /// smoothed when `smooth`.
  Program& Present(bool graded, bool smooth);

 private:
  std::unordered_map<unsigned, std::unique_ptr<Program>> surfaces_;
  std::unique_ptr<Program> depth_[2];
  std::unique_ptr<Program> present_[4];
};

}  // namespace eng::gl
