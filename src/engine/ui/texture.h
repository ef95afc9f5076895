#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/ui/geometry.h"

namespace eng::ui {

/// Pixels the interface draws: an RGBA picture, or a one-channel glyph atlas. It lives in
/// memory; the renderer uploads it when it is first drawn and uploads the changed rows after
/// `MarkChanged`. Row 0 is the top of the picture.
class Texture {
 public:
  enum class Format { Rgba8, R8 };

  Texture(int width, int height, Format format);
  /// An RGBA picture from `width` x `height` x 4 bytes, top row first.
  static std::shared_ptr<Texture> FromRgba(int width, int height, std::vector<std::uint8_t> pixels);
  /// A PNG (or any picture stb_image reads); throws `std::runtime_error` naming the file.
  static std::shared_ptr<Texture> Load(const std::filesystem::path& file);

  int width() const { return width_; }
  int height() const { return height_; }
  Format format() const { return format_; }
  int bytesPerPixel() const { return format_ == Format::Rgba8 ? 4 : 1; }
  std::vector<std::uint8_t>& pixels() { return pixels_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  /// Rows [first, last) changed and must be uploaded again.
  void MarkChanged(int firstRow, int lastRow);
  void MarkChanged() { MarkChanged(0, height_); }
  /// The rows changed since the last call, as [first, last); empty when none.
  std::pair<int, int> TakeChangedRows();

 private:
  int width_;
  int height_;
  Format format_;
  std::vector<std::uint8_t> pixels_;
  int changedFirst_ = 0;
  int changedLast_ = 0;
};

/// A part of a texture, in texture coordinates with (0, 0) at the picture's top left.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect uv{{0, 0}, {1, 1}};

  explicit operator bool() const { return texture != nullptr; }
};

}  // namespace eng::ui
