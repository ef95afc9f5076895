#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/resources/texture.h"
#include "engine/ui/geometry.h"

namespace eng::ui {

/// The engine's texture set up as the interface shows pictures: no mipmaps, clamped at its
/// edges; it keeps the names interface code was written with, and any `eng::Texture` may be
/// drawn as a sprite as well.
class Texture : public eng::Texture {
 public:
  enum class Format { Rgba8, R8 };

  Texture(int width, int height, Format format);
  /// An RGBA picture from `width` x `height` x 4 bytes, top row first, as pictures are written.
  static std::shared_ptr<Texture> FromRgba(int width, int height, std::vector<std::uint8_t> pixels);
  /// A PNG (or any picture the engine reads); throws `std::runtime_error` naming the file.
  static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
};

/// A part of a texture, in texture coordinates with (0, 0) at the picture's bottom left, as
/// for every texture of the engine.
struct Sprite {
  std::shared_ptr<eng::Texture> texture;
  Rect uv{{0, 0}, {1, 1}};

  explicit operator bool() const { return texture != nullptr; }
};

}  // namespace eng::ui
