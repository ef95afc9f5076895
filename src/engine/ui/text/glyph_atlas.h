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
/// sends only its own rows to the GPU, at the next draw. When it is full, `Add` answers nothing;
/// `Clear` empties it for a fresh start.
class GlyphAtlas {
 public:
  /// Every glyph the game's screens show, at the sizes they show them, takes under half of the
  /// default.
  explicit GlyphAtlas(int width = 1024, int height = 1024);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  /// Copies a `width` x `height` bitmap (rows `pitch` bytes apart, top row first) into the
  /// atlas upright and returns its texture coordinates (min at the bottom left).
  std::optional<Rect> Add(int width, int height, int pitch, const std::uint8_t* rows);
  /// Whether an `Add` found no room since the last `Clear`.
  bool full() const { return full_; }
  /// Forgets every glyph; what `Add` answered before no longer holds.
  void Clear();
  const std::shared_ptr<eng::Texture>& texture() const { return texture_; }

 private:
  struct Packer;
  std::unique_ptr<Packer> packer_;
  std::shared_ptr<eng::Texture> texture_;
  bool full_ = false;
};

}  // namespace eng::ui
