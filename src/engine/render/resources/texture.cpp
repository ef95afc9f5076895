/*
 * Keeps a byte array of pixels and a GL texture in step. Writing pixels changes the array alone;
 * Apply or ApplyRows then records what changed, and Upload sends it and clears the record. Apply
 * uploads at once if it can, while ApplyRows and the filter and wrap setters leave it to a later
 * Bind. Textures built with GpuOnlyTag have no array: calls that need pixels throw, and Upload
 * never creates a name for them.
 */
#include "engine/render/resources/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/log.h"

namespace eng {
namespace {

TextureFormat FormatFor(int channels) {
  if (channels == 1) return TextureFormat::Alpha8;
  return channels == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32;
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format, bool mipmaps)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format), mipmaps_(mipmaps) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a texture needs a positive size");
  // Widening each factor before multiplying keeps the product out of int: 32768 x 32768 x 4 is
  // 4294967296 bytes, too many for 32 bits.
  pixels_.assign(
      static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * static_cast<std::size_t>(channels()), 0);
}

Texture::Texture(GpuOnlyTag, int width, int height)
    : width_(width), height_(height), format_(TextureFormat::RGBA32), mipmaps_(false), gpuOnly_(true) {
  wrap_ = WrapMode::Clamp;
  pixelsDirty_ = false;
  mipmapsDirty_ = false;
}

Texture::~Texture() {
  // A GPU-only texture's name is left alone here, so its deletion falls to whoever set it.
  if (gpu_.valid() && !gpuOnly_) glDeleteTextures(1, &gpu_.name);
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image, bool mipmaps) {
  auto texture = std::make_shared<Texture>(image.width, image.height, FormatFor(image.channels), mipmaps);
  std::copy(image.pixels.begin(), image.pixels.end(), texture->pixels_.begin());
  return texture;
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& path, bool mipmaps) {
  auto image = ImageFile::Read(path);
  return image ? FromImage(*image, mipmaps) : nullptr;
}

std::shared_ptr<Texture> Texture::FromBytes(std::span<const std::uint8_t> encoded, bool mipmaps) {
  auto image = ImageFile::Decode(encoded);
  return image ? FromImage(*image, mipmaps) : nullptr;
}

std::shared_ptr<Texture> Texture::Solid(const Color& color, int width, int height) {
  // Built before the colour list, so that a zero or negative size throws here instead of becoming
  // a huge element count.
  auto texture = std::make_shared<Texture>(width, height);
  std::vector<Color> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), color);
  texture->SetPixels(pixels);
  return texture;
}

std::shared_ptr<Texture> Texture::SoftDisc(int size) {
  auto texture = std::make_shared<Texture>(size, size, TextureFormat::RGBA32, false);
  texture->SetWrapMode(WrapMode::Clamp);
  const float half = static_cast<float>(size) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distance from the pixel's centre to the disc's, as a fraction of the radius. The
      // half-pixel offset keeps the disc symmetric.
      float d = glm::length(Vec2(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half)) / half;
      // Solid up to d = 0.65, then fading to nothing at d = 1. The next line smooths the ramp: d =
      // 0.7375 gives alpha 0.75, stored as 0.5625 x 1.5 = 0.84.
      float alpha = std::clamp((1.0f - d) / 0.35f, 0.0f, 1.0f);
      texture->SetPixel(x, y, {1, 1, 1, alpha * alpha * (3 - 2 * alpha)});
    }
  }
  return texture;
}

int Texture::channels() const {
  switch (format_) {
    case TextureFormat::RGBA32: return 4;
    case TextureFormat::RGB24: return 3;
    case TextureFormat::Alpha8: return 1;
  }
  return 4;
}

void Texture::CheckCpu(const char* what) const {
  if (gpuOnly_) {
    throw std::logic_error(std::string("a render target's texture has no CPU pixels (") + what +
                           "); read them back with ReadPixels");
  }
}

std::size_t Texture::Offset(int x, int y) const {
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) *
         static_cast<std::size_t>(channels());
}

Color Texture::GetPixel(int x, int y) const {
  CheckCpu("GetPixel");
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const std::uint8_t* p = pixels_.data() + Offset(x, y);
  switch (format_) {
    case TextureFormat::RGBA32:
      return {ChannelFromByte(p[0]), ChannelFromByte(p[1]), ChannelFromByte(p[2]), ChannelFromByte(p[3])};
    case TextureFormat::RGB24: return {ChannelFromByte(p[0]), ChannelFromByte(p[1]), ChannelFromByte(p[2]), 1};
    // Alpha8 reads back as white with the stored alpha, since SetPixel keeps just the alpha of the
    // colour it is given.
    case TextureFormat::Alpha8: return {1, 1, 1, ChannelFromByte(p[0])};
  }
  return {};
}

void Texture::SetPixel(int x, int y, const Color& color) {
  CheckCpu("SetPixel");
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = pixels_.data() + Offset(x, y);
  if (format_ == TextureFormat::Alpha8) {
    p[0] = ChannelToByte(color.a);
    return;
  }
  // For RGB24 the loop stops after three channels, so the colour's alpha is dropped and reads back
  // as 1.
  for (int c = 0; c < channels(); ++c) p[c] = ChannelToByte(color[c]);
}

std::vector<Color> Texture::GetPixels() const {
  std::vector<Color> out;
  out.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) out.push_back(GetPixel(x, y));
  }
  return out;
}

void Texture::SetPixels(std::span<const Color> pixels) {
  if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    throw std::invalid_argument("SetPixels needs width x height colours");
  }
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x)
      SetPixel(x, y,
               pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]);
  }
}

Image Texture::ToImage() const {
  CheckCpu("ToImage");
  return Image{width_, height_, channels(), pixels_};
}

void Texture::Apply(bool updateMipmaps) {
  CheckCpu("Apply");
  pixelsDirty_ = true;
  // Adds to a pending request and never cancels one: Apply(true) then Apply(false) before any
  // upload still rebuilds the mip levels.
  mipmapsDirty_ = mipmapsDirty_ || updateMipmaps;
  if (gl::GpuContext::Alive(gl::GpuContext::Current())) Upload();
}

void Texture::ApplyRows(int firstRow, int lastRow) {
  CheckCpu("ApplyRows");
  firstRow = std::clamp(firstRow, 0, height_);
  // Using firstRow as the lower bound turns a reversed range into an empty one. With height 64,
  // rows 60 to 70 become [60, 64).
  lastRow = std::clamp(lastRow, firstRow, height_);
  if (firstRow == lastRow) return;
  // Equal ends mean nothing is pending. Merging with that empty [0, 0) would drag the start down
  // to row 0, so the first range replaces it. Later ones widen it over any gap: [2, 4) and [10,
  // 12) give [2, 12).
  if (changedFirst_ == changedLast_) {
    changedFirst_ = firstRow;
    changedLast_ = lastRow;
  } else {
    changedFirst_ = std::min(changedFirst_, firstRow);
    changedLast_ = std::max(changedLast_, lastRow);
  }
  mipmapsDirty_ = true;
}

void Texture::SetFilterMode(FilterMode filter) {
  filter_ = filter;
  parametersDirty_ = true;
}

void Texture::SetWrapMode(WrapMode wrap) {
  wrap_ = wrap;
  parametersDirty_ = true;
}

void Texture::Upload() {
  if (!gpu_.valid()) {
    if (gpuOnly_) return;
    gpu_.context = gl::GpuContext::Current();
    glGenTextures(1, &gpu_.name);
    // A new GL name has neither storage nor settings, so everything must be sent, even if only
    // some rows were marked; glTexSubImage2D needs storage to write into.
    pixelsDirty_ = true;
    parametersDirty_ = true;
    mipmapsDirty_ = true;
  }
  // Replaces the 2D texture bound to the active unit, which is why Bind selects its unit before
  // calling this.
  glBindTexture(GL_TEXTURE_2D, gpu_.name);
  if (pixelsDirty_ || rowsChanged()) {
    // Alpha8 arrives in the red channel, so a shader finds the mask in .r, not in .a.
    GLenum layout = format_ == TextureFormat::RGBA32 ? GL_RGBA : format_ == TextureFormat::RGB24 ? GL_RGB : GL_RED;
    // Rows are packed without padding. At GL's default alignment of 4, an RGB24 row 5 pixels wide
    // would be read as 16 bytes rather than 15, skewing the picture. The default is put back
    // afterwards.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (pixelsDirty_) {
      GLint internal = format_ == TextureFormat::RGBA32 ? GL_RGBA8 : format_ == TextureFormat::RGB24 ? GL_RGB8 : GL_R8;
      glTexImage2D(GL_TEXTURE_2D, 0, internal, width_, height_, 0, layout, GL_UNSIGNED_BYTE, pixels_.data());
    } else {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changedFirst_, width_, changedLast_ - changedFirst_, layout,
                      GL_UNSIGNED_BYTE, pixels_.data() + Offset(0, changedFirst_));
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    pixelsDirty_ = false;
    changedFirst_ = changedLast_ = 0;
  }
  // Must follow the pixel upload, because the smaller levels are computed from level 0.
  if (mipmapsDirty_ && mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
  mipmapsDirty_ = false;
  if (parametersDirty_) ApplyParameters();
}

void Texture::ApplyParameters() {
  // A mipmap filter on a texture without its mip levels makes it incomplete, and it would not
  // sample properly. Without mips, Bilinear and Trilinear come out the same.
  const bool mips = mipmaps_ && !gpuOnly_;
  GLint minFilter = GL_LINEAR;
  GLint magFilter = GL_LINEAR;
  switch (filter_) {
    case FilterMode::Point:
      minFilter = mips ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
      magFilter = GL_NEAREST;
      break;
    case FilterMode::Bilinear: minFilter = mips ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR; break;
    case FilterMode::Trilinear: minFilter = mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR; break;
  }
  GLint wrap = wrap_ == WrapMode::Repeat ? GL_REPEAT : wrap_ == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_MIRRORED_REPEAT;
  // These calls act on the bound texture, so callers bind it first.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  parametersDirty_ = false;
}

void Texture::Bind(int unit) {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  if (gpuOnly_) {
    glBindTexture(GL_TEXTURE_2D, gpu_.valid() ? gpu_.name : 0);
    if (gpu_.valid() && parametersDirty_) ApplyParameters();
    return;
  }
  if (!gpu_.valid() || pixelsDirty_ || rowsChanged() || parametersDirty_ || (mipmapsDirty_ && mipmaps_)) {
    Upload();
  } else {
    glBindTexture(GL_TEXTURE_2D, gpu_.name);
  }
}

unsigned Texture::glName() {
  if (!gl::GpuContext::Alive(gl::GpuContext::Current())) return 0;
  // A filter or wrap change alone does not cause an upload here; it stays pending until Bind or
  // the next upload.
  if (!gpuOnly_ && (!gpu_.valid() || pixelsDirty_ || rowsChanged())) Upload();
  return gpu_.valid() ? gpu_.name : 0;
}

}  // namespace eng
