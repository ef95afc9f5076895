#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace eng {

/// Decoded pixels, 8 bits a channel, rows from the bottom (pixel (0, 0) is bottom left).
struct Image {
  int width = 0;
  int height = 0;
  int channels = 4;
  std::vector<std::uint8_t> pixels;
};

/// PNG (and the other formats stb reads) to and from memory and files. Rows are flipped on the
/// way, since files store the top row first.
class ImageFile {
 public:
  /// Decodes into `channels` channels (1, 3 or 4); nothing, with a logged reason, on failure.
  static std::optional<Image> Decode(std::span<const std::uint8_t> bytes, int channels = 4);
  static std::optional<Image> Read(const std::filesystem::path& path, int channels = 4);
  static std::vector<std::uint8_t> EncodePng(const Image& image);
  /// Writes a PNG; false, with a logged reason, when it cannot.
  static bool WritePng(const std::filesystem::path& path, const Image& image);
  /// Turns `height` rows of `width` x `channels` bytes upside down in place, between the order
  /// of files (top row first) and the engine's (bottom row first).
  static void FlipRows(std::uint8_t* pixels, int width, int height, int channels);
};

}  // namespace eng
