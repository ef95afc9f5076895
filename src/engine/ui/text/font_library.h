#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/geometry.h"

namespace eng {
class Texture;
}

namespace eng::ui {

class GlyphAtlas;

/// The interface's two fonts: Manrope ExtraBold for text, Material Design Icons for icons.
enum class Typeface { Text, Icons };

/// A glyph drawn from the atlas. Lengths are in ems (a font size of one), with the pen on the
/// baseline at the origin, y up.
struct GlyphImage {
  Rect bounds;            // the field's quad, padding included
  Rect uv;                // in the atlas, min at the bottom left
  float fieldEms = 0;     // the distance a field value of 0 or 1 stands for
  float pixelsPerEm = 0;  // the size it was rasterised at
};

/// Vertical metrics of a typeface, in ems.
struct FontMetrics {
  float ascender = 0;
  float descender = 0;  // negative
  float lineHeight = 0;
};

/// Loads the fonts with FreeType and keeps their glyphs as signed distance fields in one
/// shared atlas, so text stays crisp at any size and outlines cost nothing extra. Each glyph is
/// rasterised at one of a few sizes, chosen near the size it is drawn at, the first time it is
/// needed. The font files are read on first use from `directory`; a missing file is logged
/// once and its text is not drawn.
class FontLibrary {
 public:
  static constexpr const char* kTextFile = "Manrope-ExtraBold.ttf";
  static constexpr const char* kIconsFile = "materialdesignicons-webfont.ttf";

  explicit FontLibrary(std::filesystem::path directory);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  /// Call before a frame's text is drawn: when the atlas filled up in the last frame, it starts
  /// over, so that the glyphs it had no room for show from this frame on.
  void BeginFrame();
  /// Whether the typeface's file could be read.
  bool Available(Typeface face);
  bool HasGlyph(Typeface face, char32_t code);
  /// The pen's advance in ems (kerning is not applied: the text font carries no kern table).
  float Advance(Typeface face, char32_t code);
  FontMetrics Metrics(Typeface face);
  /// The glyph as drawn at `pixelsPerEm`; null for blanks, missing glyphs or a full atlas (see
  /// `BeginFrame`).
  const GlyphImage* Image(Typeface face, char32_t code, float pixelsPerEm);
  /// The UTF-8 text of the icon named so in the icon font ("settings", "close", "star");
  /// empty when there is none.
  std::string IconText(std::string_view name);

  const std::shared_ptr<eng::Texture>& atlasTexture() const;
  const std::filesystem::path& directory() const { return directory_; }

 private:
  class Face;
  Face* FaceOf(Typeface face);

  std::filesystem::path directory_;
  struct Library;
  std::unique_ptr<Library> library_;
  std::unique_ptr<GlyphAtlas> atlas_;
  std::unique_ptr<Face> faces_[2];
  bool tried_[2] = {false, false};
  bool warnedFull_ = false;
};

}  // namespace eng::ui
