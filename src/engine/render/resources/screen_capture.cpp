/*
 * Copies drawn pixels back to the CPU, from the active target or else from the window's
 * framebuffer 0, which needs an open display. The other readers end in `ReadPixels`, which clips
 * the rectangle to the source and pads the rest with zeros. `Capture` and `WritePng` first ask
 * `SourceSize` for the full size.
 */
#include "engine/render/resources/screen_capture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/render/resources/render_target.h"

namespace eng {
namespace {

unsigned SourceFramebuffer() {
  RenderTarget* active = RenderTarget::Active();
  // `readFramebuffer` resolves a multisampled target first, so its latest drawing is what gets
  // read.
  return active ? active->readFramebuffer() : 0;
}

}  // namespace

void ScreenCapture::SourceSize(int& width, int& height) {
  if (RenderTarget* active = RenderTarget::Active()) {
    width = active->width();
    height = active->height();
    return;
  }
  Display* display = Engine::Exists() ? Engine::Current().Find<Display>() : nullptr;
  if (!display || !display->open()) throw std::logic_error("screen reads need an open display");
  width = display->width();
  height = display->height();
}

std::vector<std::uint8_t> ScreenCapture::ReadPixels(int x, int y, int width, int height) {
  int sourceWidth = 0;
  int sourceHeight = 0;
  SourceSize(sourceWidth, sourceHeight);
  std::vector<std::uint8_t> out(
      static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4, 0);
  // GL leaves pixels outside the framebuffer undefined, so only the overlap is read. With x = -2
  // and width = 4, source columns 0 and 1 land in columns 2 and 3 of `out`, and the first two stay
  // zero.
  const int x0 = std::max(x, 0);
  const int y0 = std::max(y, 0);
  const int x1 = std::min(x + width, sourceWidth);
  const int y1 = std::min(y + height, sourceHeight);
  // Negative sizes end here too, with `out` empty.
  if (x1 <= x0 || y1 <= y0) return out;
  std::vector<std::uint8_t> inside(static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(y1 - y0) * 4);
  // `SourceFramebuffer` may resolve and leave framebuffer 0 bound; as an argument it runs before
  // this bind.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, SourceFramebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x0, y0, x1 - x0, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE, inside.data());
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  const std::size_t row = static_cast<std::size_t>(x1 - x0) * 4;
  for (int line = y0; line < y1; ++line) {
    std::copy_n(inside.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(line - y0) * row), row,
                out.begin() +
                    static_cast<std::ptrdiff_t>((static_cast<std::size_t>(line - y) * static_cast<std::size_t>(width) +
                                                 static_cast<std::size_t>(x0 - x)) *
                                                4));
  }
  return out;
}

void ScreenCapture::ReadInto(Texture& texture, int x, int y, int width, int height, int destX, int destY) {
  std::vector<std::uint8_t> rgba = ReadPixels(x, y, width, height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const std::uint8_t* p =
          rgba.data() +
          (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)) * 4;
      // Padding is written as well: parts outside the source become transparent black in the
      // texture.
      texture.SetPixel(destX + column, destY + row, Color(p[0], p[1], p[2], p[3]) / 255.0f);
    }
  }
}

std::shared_ptr<Texture> ScreenCapture::Capture(TextureFormat format) {
  int width = 0;
  int height = 0;
  SourceSize(width, height);
  auto texture = std::make_shared<Texture>(width, height, format, false);
  ReadInto(*texture, 0, 0, width, height);
  texture->Apply();
  return texture;
}

bool ScreenCapture::WritePng(const std::filesystem::path& path) {
  int width = 0;
  int height = 0;
  SourceSize(width, height);
  // A missing display has already thrown in `SourceSize`, so false comes from the file writer
  // alone.
  Image image{width, height, 4, ReadPixels(0, 0, width, height)};
  return ImageFile::WritePng(path, image);
}

}  // namespace eng
