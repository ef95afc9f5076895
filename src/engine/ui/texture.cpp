/*
 * Builds interface textures, clamped at their edges, from raw pixels or a picture file.
 */
#include "engine/ui/texture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/render/resources/image_file.h"

namespace eng::ui {

Texture::Texture(int width, int height, Format format)
    : eng::Texture(width, height, format == Format::Rgba8 ? TextureFormat::RGBA32 : TextureFormat::Alpha8, false) {
  SetWrapMode(WrapMode::Clamp);
}

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, std::vector<std::uint8_t> pixels) {
  // The sides are cast before multiplying, so the product is not computed in int; a 2 x 2 picture
  // needs 16 bytes. The sign checks come first because a negative side would turn into a huge one.
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    throw std::invalid_argument("texture pixels do not match its size");
  }
  auto texture = std::make_shared<Texture>(width, height, Format::Rgba8);
  // Flips the function's own copy, as the engine's textures start at the bottom row.
  ImageFile::FlipRows(pixels.data(), width, height, 4);
  std::ranges::copy(pixels, texture->mutableBytes().begin());
  return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
  auto image = ImageFile::Read(file);
  if (!image) throw std::runtime_error("cannot read picture " + file.string());
  auto texture = std::make_shared<Texture>(image->width, image->height, Format::Rgba8);
  std::ranges::copy(image->pixels, texture->mutableBytes().begin());
  return texture;
}

}  // namespace eng::ui
