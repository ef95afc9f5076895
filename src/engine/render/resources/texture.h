#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/gl/gpu_context.h"
#include "engine/render/resources/image_file.h"
#include "engine/scene/ref.h"

namespace eng {

/// RGBA32 and RGB24 are 8 bits a channel with and without alpha; Alpha8 is one channel (glyphs, masks).
enum class TextureFormat { RGBA32, RGB24, Alpha8 };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp, Mirror };

/// A 2D texture: pixels kept on the CPU and uploaded to the GPU by `Apply` (or at first use).
/// Pixel (0, 0) is the bottom-left one and pixel arrays run row by row from the bottom, as uv
/// (0, 0) is the bottom-left corner. A render target's texture lives on the GPU only.
class Texture : public Object {
 public:
  Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = true);
  ~Texture() override;

  static std::shared_ptr<Texture> FromImage(const Image& image, bool mipmaps = true);
  /// Null, with a logged reason, when the file is missing or not an image.
  static std::shared_ptr<Texture> FromFile(const std::filesystem::path& path, bool mipmaps = true);
  static std::shared_ptr<Texture> FromBytes(std::span<const std::uint8_t> encoded, bool mipmaps = true);
  /// A texture of one colour.
  static std::shared_ptr<Texture> Solid(const Color& color, int width = 1, int height = 1);
  /// A white disc whose edge fades out: the default particle look. It has no mip levels: its
  /// fade is smooth enough to be sampled small without them, and with them the software
  /// rasteriser made the first draw of a frame that sampled it wait for the picture so far.
  static std::shared_ptr<Texture> SoftDisc(int size = 64);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int channels() const;
  bool mipmaps() const { return mipmaps_; }
  bool gpuOnly() const { return gpuOnly_; }
  Vec2 texelSize() const { return {1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_)}; }

  /// Outside the texture the nearest edge pixel is read (and writes are ignored).
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  std::vector<Color> GetPixels() const;
  /// `pixels` holds width x height colours.
  void SetPixels(std::span<const Color> pixels);
  /// The raw bytes, `channels()` a pixel, bottom row first; after writing, call `Apply` or `ApplyRows`.
  std::span<const std::uint8_t> bytes() const { return pixels_; }
  std::span<std::uint8_t> mutableBytes() { return pixels_; }
  Image ToImage() const;
  bool SavePng(const std::filesystem::path& path) const { return ImageFile::WritePng(path, ToImage()); }
  std::vector<std::uint8_t> EncodePng() const { return ImageFile::EncodePng(ToImage()); }

  /// Sends the pixels to the GPU now when a GL context exists, otherwise at first use.
  void Apply(bool updateMipmaps = true);
  /// After writing rows [first, last) only: the next `Bind` sends just the rows changed since
  /// the last upload, in one call, so a picture that grows a little at a time (a glyph atlas)
  /// does not go up whole each time.
  void ApplyRows(int firstRow, int lastRow);
  FilterMode filterMode() const { return filter_; }
  void SetFilterMode(FilterMode filter);
  WrapMode wrapMode() const { return wrap_; }
  void SetWrapMode(WrapMode wrap);

  /// Binds it to a texture unit, uploading what changed; needs a current GL context.
  void Bind(int unit);
  /// The GL name, uploading first; 0 without a GL context.
  unsigned glName();

 private:
  friend class RenderTarget;
  struct GpuOnlyTag {};
  Texture(GpuOnlyTag, int width, int height);
  void Upload();
  void ApplyParameters();
  void CheckCpu(const char* what) const;
  std::size_t Offset(int x, int y) const;
  bool rowsChanged() const { return changedFirst_ != changedLast_; }

  int width_;
  int height_;
  TextureFormat format_;
  bool mipmaps_;
  bool gpuOnly_ = false;
  FilterMode filter_ = FilterMode::Bilinear;
  WrapMode wrap_ = WrapMode::Repeat;
  std::vector<std::uint8_t> pixels_;
  gl::GpuName gpu_;
  bool pixelsDirty_ = true;
  bool parametersDirty_ = true;
  bool mipmapsDirty_ = true;
  // Rows [first, last) changed since the last upload.
  int changedFirst_ = 0;
  int changedLast_ = 0;
};

}  // namespace eng
