#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/resources/texture.h"

namespace eng {

/// Reads drawn pixels back: from the active render target, or from the screen's back buffer when
/// none is active. Read the screen after drawing, at the end of the frame (`co_await EndOfFrame{}`),
/// for the whole frame with the interface. Rows run from the bottom, as everywhere.
class ScreenCapture {
 public:
  /// RGBA bytes of the rectangle; the part outside the source reads as zeros.
  static std::vector<std::uint8_t> ReadPixels(int x, int y, int width, int height);
  /// Copies the rectangle into `texture`'s CPU pixels at (destX, destY); call `Apply` to upload.
  static void ReadInto(Texture& texture, int x, int y, int width, int height, int destX = 0, int destY = 0);
  /// The whole source as a new texture without mipmaps, applied.
  static std::shared_ptr<Texture> Capture(TextureFormat format = TextureFormat::RGB24);
  /// Writes the whole source to a PNG file.
  static bool WritePng(const std::filesystem::path& path);
  /// The size of what is read: the active target's, or the screen's.
  static void SourceSize(int& width, int& height);
};

}  // namespace eng
