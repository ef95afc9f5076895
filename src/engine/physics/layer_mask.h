#pragma once

#include <cstdint>

namespace eng {

/// Collision layers are numbered 0 to 31; a mask holds one bit for each layer it accepts.
inline constexpr std::uint32_t kAllLayers = 0xffffffffu;

constexpr std::uint32_t LayerBit(int layer) { return 1u << static_cast<unsigned>(layer); }

}  // namespace eng
