/*
 * Turns encoded image bytes into pixel arrays whose first row is the bottom one, and back into
 * PNG. Loading reads the whole file into memory, decodes it, then flips the rows; saving flips a
 * copy, encodes it in memory and writes the result out. A failed load or save is logged and
 * reported through the return value.
 */
#include "engine/render/resources/image_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/base/log.h"

namespace eng {
namespace {

// Called by stb with encoded output; `context` is the vector that `EncodePng` passes in. Appending
// keeps successive chunks in order.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  auto* bytes = static_cast<std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

void ImageFile::FlipRows(std::uint8_t* pixels, int width, int height, int channels) {
  const std::size_t row = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
  std::vector<std::uint8_t> scratch(row);
  // Swaps pairs from the outside in, so each pair is visited once. With height 5, rows 0 and 4
  // then 1 and 3 trade places, and row 2 stays put.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* a = pixels + row * static_cast<std::size_t>(y);
    std::uint8_t* b = pixels + row * static_cast<std::size_t>(height - 1 - y);
    std::memcpy(scratch.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, scratch.data(), row);
  }
}

std::optional<Image> ImageFile::Decode(std::span<const std::uint8_t> bytes, int channels) {
  int width = 0;
  int height = 0;
  int inFile = 0;
  stbi_uc* data =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &inFile, channels);
  if (!data) {
    Log::Warning("image: cannot decode ({})", stbi_failure_reason());
    return std::nullopt;
  }
  // stb converts to the requested `channels`, so sizes use that and not `inFile`, the count stored
  // in the source.
  Image image{width, height, channels, {}};
  image.pixels.assign(data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                       static_cast<std::size_t>(channels));
  stbi_image_free(data);
  FlipRows(image.pixels.data(), width, height, channels);
  return image;
}

std::optional<Image> ImageFile::Read(const std::filesystem::path& path, int channels) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Warning("image: cannot open {}", path.string());
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return Decode(bytes, channels);
}

std::vector<std::uint8_t> ImageFile::EncodePng(const Image& image) {
  // The image is const, so the flip works on a copy.
  std::vector<std::uint8_t> flipped = image.pixels;
  FlipRows(flipped.data(), image.width, image.height, image.channels);
  std::vector<std::uint8_t> out;
  // The last argument is the bytes from one row to the next; rows are packed without padding. If
  // encoding fails, `out` stays empty, which `WritePng` checks for.
  stbi_write_png_to_func(AppendBytes, &out, image.width, image.height, image.channels, flipped.data(),
                         image.width * image.channels);
  return out;
}

bool ImageFile::WritePng(const std::filesystem::path& path, const Image& image) {
  std::vector<std::uint8_t> bytes = EncodePng(image);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  // A stream that failed to open also fails `write`, so one test covers both. The flush pushes
  // buffered bytes out, so a late error is caught here.
  if (bytes.empty() ||
      !file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())) ||
      !file.flush()) {
    Log::Warning("image: cannot write {}", path.string());
    return false;
  }
  return true;
}

}  // namespace eng
