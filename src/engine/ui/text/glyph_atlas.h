#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/ui/geometry.h"

namespace eng {
class Texture;
}

namespace eng::ui {

/// One-channel texture into which glyph fields are packed as they are first needed; each glyph
/// sends only its own rows to the GPU, at the next draw. It never evicts; when it is full, `Add`
/// answers nothing and the glyph is not drawn.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(int size = 2048);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  /// Copies a `width` x `height` bitmap (rows `pitch` bytes apart, top row first) into the
  /// atlas upright and returns its texture coordinates (min at the bottom left).
  std::optional<Rect> Add(int width, int height, int pitch, const std::uint8_t* rows);
  const std::shared_ptr<eng::Texture>& texture() const { return texture_; }

 private:
  struct Packer;
  std::unique_ptr<Packer> packer_;
  std::shared_ptr<eng::Texture> texture_;
};

}  // namespace eng::ui
