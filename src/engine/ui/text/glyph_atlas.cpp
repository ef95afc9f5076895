/*
 * Packs glyph bitmaps into one texture. `Add` asks the rectangle packer for a place, copies the
 * rows there and marks them for upload. The first refusal sets `full_`, which stays set until
 * `Clear` resets the packer and the pixels together.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/resources/texture.h"

namespace eng::ui {

namespace {
constexpr int kGap = 1;  // keeps linear filtering from reading a neighbour
}

// The packer's context keeps pointers into `nodes`, so the vector must not be resized while the
// context is in use.
struct GlyphAtlas::Packer {
  stbrp_context context{};
  std::vector<stbrp_node> nodes;
};

GlyphAtlas::GlyphAtlas(int width, int height)
    : packer_(std::make_unique<Packer>()),
      texture_(std::make_shared<eng::Texture>(width, height, TextureFormat::Alpha8, false)) {
  texture_->SetWrapMode(WrapMode::Clamp);
  // One node per pixel of width lets stb_rect_pack place rectangles at any x without rounding
  // widths up.
  packer_->nodes.resize(static_cast<std::size_t>(width));
  stbrp_init_target(&packer_->context, width, height, packer_->nodes.data(), width);
}

void GlyphAtlas::Clear() {
  stbrp_init_target(&packer_->context, texture_->width(), texture_->height(), packer_->nodes.data(),
                    static_cast<int>(packer_->nodes.size()));
  auto pixels = texture_->mutableBytes();
  std::fill(pixels.begin(), pixels.end(), std::uint8_t{0});
  texture_->ApplyRows(0, texture_->height());
  full_ = false;
}

GlyphAtlas::~GlyphAtlas() = default;

std::optional<Rect> GlyphAtlas::Add(int width, int height, int pitch, const std::uint8_t* rows) {
  stbrp_rect rect{};
  // The gap is reserved on the right and top only; the bitmap itself starts at the rectangle's
  // corner.
  rect.w = width + kGap;
  rect.h = height + kGap;
  if (!stbrp_pack_rects(&packer_->context, &rect, 1) || !rect.was_packed) {
    full_ = true;
    return std::nullopt;
  }
  auto pixels = texture_->mutableBytes();
  const int size = texture_->width();
  for (int row = 0; row < height; ++row) {  // the bitmap's top row is the highest in the texture
    // With a height of 3 placed at y 10, row 0 goes to y 12 and row 2 to y 10.
    const int y = rect.y + height - 1 - row;
    std::memcpy(&pixels[static_cast<std::size_t>(y) * size + rect.x], rows + static_cast<std::ptrdiff_t>(row) * pitch,
                static_cast<std::size_t>(width));
  }
  texture_->ApplyRows(rect.y, rect.y + height);
  const Vec2 scale(1.0f / static_cast<float>(size), 1.0f / static_cast<float>(texture_->height()));
  return Rect{Vec2(static_cast<float>(rect.x), static_cast<float>(rect.y)) * scale,
              Vec2(static_cast<float>(rect.x + width), static_cast<float>(rect.y + height)) * scale};
}

}  // namespace eng::ui
