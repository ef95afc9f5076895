#include "engine/ui/texture.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace eng::ui {

Texture::Texture(int width, int height, Format format)
    : width_(width),
      height_(height),
      format_(format),
      pixels_(static_cast<std::size_t>(width) * height * (format == Format::Rgba8 ? 4 : 1), 0) {
  MarkChanged();
}

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, std::vector<std::uint8_t> pixels) {
  if (pixels.size() != static_cast<std::size_t>(width) * height * 4) {
    throw std::invalid_argument("texture pixels do not match its size");
  }
  auto texture = std::make_shared<Texture>(width, height, Format::Rgba8);
  texture->pixels_ = std::move(pixels);
  return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (!data) throw std::runtime_error("cannot read picture " + file.string() + ": " + stbi_failure_reason());
  std::vector<std::uint8_t> pixels(data, data + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(data);
  return FromRgba(width, height, std::move(pixels));
}

void Texture::MarkChanged(int firstRow, int lastRow) {
  firstRow = std::clamp(firstRow, 0, height_);
  lastRow = std::clamp(lastRow, firstRow, height_);
  if (firstRow == lastRow) return;
  if (changedFirst_ == changedLast_) {
    changedFirst_ = firstRow;
    changedLast_ = lastRow;
  } else {
    changedFirst_ = std::min(changedFirst_, firstRow);
    changedLast_ = std::max(changedLast_, lastRow);
  }
}

std::pair<int, int> Texture::TakeChangedRows() {
  auto rows = std::make_pair(changedFirst_, changedLast_);
  changedFirst_ = changedLast_ = 0;
  return rows;
}

}  // namespace eng::ui
