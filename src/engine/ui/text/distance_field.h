#pragma once

#include <cstdint>
#include <vector>

namespace eng::ui {

/// A signed distance field made from a coverage bitmap, `spread` pixels larger on every side.
/// A value of 128 lies on the edge; 255 is `spread` pixels or more inside, 0 as far outside.
struct DistanceField {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> values;
};

/// Works out the field from 8-bit coverage (rows `pitch` bytes apart), reading partly covered
/// pixels as an edge that far across the pixel. Linear in the number of pixels (exact
/// Euclidean distance transforms by rows and columns), so glyphs can be made while drawing.
DistanceField MakeDistanceField(const std::uint8_t* coverage, int width, int height, int pitch, int spread);

}  // namespace eng::ui
