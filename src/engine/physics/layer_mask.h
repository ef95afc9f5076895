#pragma once

#include <cstdint>
#include <stdexcept>

namespace eng {

/// Collision layers are numbered 0 to 31; a mask holds one bit for each layer it accepts.
inline constexpr std::uint32_t kAllLayers = 0xffffffffu;

constexpr std::uint32_t LayerBit(int layer) { return 1u << static_cast<unsigned>(layer); }

/// Throws `std::out_of_range` for a number that is not a layer.
inline void CheckLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range("collision layers run from 0 to 31");
}

}  // namespace eng
