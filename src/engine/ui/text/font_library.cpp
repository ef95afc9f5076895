/*
 * Turns font files into metrics, advances and distance-field glyphs for text drawing. Public calls
 * go through `FaceOf`, which opens a typeface on first use, and then to that `Face`, which caches
 * what it works out. A glyph asked for the first time is rendered by FreeType, made into a
 * distance field and packed into the atlas that both typefaces share. Cached glyphs hold atlas
 * coordinates, so the caches and the atlas must be emptied together, which `BeginFrame` does
 * between frames.
 */
#include "engine/ui/text/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <utf8.h>

#include <array>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/ui/text/distance_field.h"
#include "engine/ui/text/glyph_atlas.h"

namespace eng::ui {
namespace {

// Sizes glyphs are rasterised at, and the reach of their fields (a quarter of an em, so an
// outline of up to about a fifth of the font size fits).
constexpr std::array<int, 3> kRasterSizes = {20, 40, 80};
constexpr int kFieldDivisor = 4;

// Picks the smallest raster size that is at least 0.8 of the drawn size, so a glyph is enlarged by
// at most a quarter until the sizes run out: 25 pixels uses 20, 26 needs 20.8 and so uses 40, and
// anything above 100 falls back to 80.
int RasterSizeIndexFor(float pixelsPerEm) {
  for (std::size_t i = 0; i < kRasterSizes.size(); ++i) {
    if (static_cast<float>(kRasterSizes[i]) >= pixelsPerEm * 0.8f) return static_cast<int>(i);
  }
  return static_cast<int>(kRasterSizes.size()) - 1;
}

}  // namespace

struct FontLibrary::Library {
  FT_Library handle = nullptr;
  Library() {
    if (FT_Init_FreeType(&handle) != 0) throw std::runtime_error("FreeType cannot start");
  }
  ~Library() { FT_Done_FreeType(handle); }
};

class FontLibrary::Face {
 public:
  Face(FT_Library library, const std::filesystem::path& file) : library_(library) {
    if (FT_New_Face(library, file.string().c_str(), 0, &face_) != 0) {
      throw std::runtime_error("cannot read font " + file.string());
    }
    float em = static_cast<float>(face_->units_per_EM);
    metrics_ = {static_cast<float>(face_->ascender) / em, static_cast<float>(face_->descender) / em,
                static_cast<float>(face_->height) / em};
  }
  ~Face() { FT_Done_Face(face_); }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  const FontMetrics& metrics() const { return metrics_; }
  bool Has(char32_t code) const { return FT_Get_Char_Index(face_, code) != 0; }

  // Read in unscaled font units, so the result holds for every raster size: 1200 units in a font
  // of 2000 to the em give 0.6. A glyph that fails to load keeps the 0 stored for it and is not
  // tried again.
  float Advance(char32_t code) {
    auto [it, added] = advances_.try_emplace(code, 0.0f);
    if (added && FT_Load_Glyph(face_, FT_Get_Char_Index(face_, code), FT_LOAD_NO_SCALE) == 0) {
      it->second = static_cast<float>(face_->glyph->advance.x) / static_cast<float>(face_->units_per_EM);
    }
    return it->second;
  }

  // The answer points into `images_`, whose elements stay put as the map grows, so it holds until
  // `ForgetImages`.
  const GlyphImage* Image(char32_t code, int sizeIndex, GlyphAtlas& atlas) {
    // The size index takes the low two bits, which leaves room for four raster sizes; a fifth
    // would make keys collide. Code 65 at index 1 gives 261.
    auto key = (static_cast<std::uint64_t>(code) << 2) | static_cast<std::uint64_t>(sizeIndex);
    auto [it, added] = images_.try_emplace(key);
    // Failures are stored as well, so blanks are not rendered on each request. A glyph refused by
    // a full atlas likewise stays null until `ForgetImages`.
    if (added) it->second = Rasterise(code, sizeIndex, atlas);
    return it->second ? &*it->second : nullptr;
  }

  /// Forgets the glyphs drawn so far, when the atlas starts over.
  void ForgetImages() { images_.clear(); }

  // Finds the glyph by name, then searches the character map for a code that leads to it, since
  // FreeType has no direct lookup that way. The search is linear and its result is not kept.
  // Returns 0 for an unknown name or a glyph without a code.
  char32_t CodeOfGlyphNamed(std::string_view name) {
    std::string terminated(name);
    FT_UInt index = FT_Get_Name_Index(face_, terminated.c_str());
    if (index == 0) return 0;
    FT_UInt at = 0;
    for (FT_ULong code = FT_Get_First_Char(face_, &at); at != 0; code = FT_Get_Next_Char(face_, code, &at)) {
      if (at == index) return static_cast<char32_t>(code);
    }
    return 0;
  }

 private:
  std::optional<GlyphImage> Rasterise(char32_t code, int sizeIndex, GlyphAtlas& atlas) {
    const int pixels = kRasterSizes[static_cast<std::size_t>(sizeIndex)];
    const int spread = pixels / kFieldDivisor;
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels));
    // Embedded bitmaps are skipped so that the slot holds an outline to render at the size just
    // set.
    if (FT_Load_Glyph(face_, FT_Get_Char_Index(face_, code), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
      return std::nullopt;
    }
    FT_GlyphSlot slot = face_->glyph;
    // Blanks such as the space have no contours and end here, without taking atlas room.
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_contours <= 0) return std::nullopt;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return std::nullopt;
    // FreeType's own distance-field renderers take milliseconds a glyph; this takes microseconds.
    DistanceField field = MakeDistanceField(bitmap.buffer, static_cast<int>(bitmap.width),
                                            static_cast<int>(bitmap.rows), bitmap.pitch, spread);
    auto uv = atlas.Add(field.width, field.height, field.width, field.values.data());
    if (!uv) return std::nullopt;
    float perPixel = 1.0f / static_cast<float>(pixels);
    GlyphImage image;
    // `bitmap_top` is the height of the top row above the baseline, and the field reaches `spread`
    // further on every side. At 40 pixels with a spread of 10, a 20 x 28 bitmap at left 2 and top
    // 28 gives a 40 x 48 field from (-8, -10) to (32, 38), or (-0.2, -0.25) to (0.8, 0.95) in ems.
    image.bounds.min = Vec2(static_cast<float>(slot->bitmap_left - spread),
                            static_cast<float>(slot->bitmap_top + spread - field.height)) *
                       perPixel;
    image.bounds.max =
        image.bounds.min + Vec2(static_cast<float>(field.width), static_cast<float>(field.height)) * perPixel;
    image.uv = *uv;
    image.fieldEms = static_cast<float>(spread) * perPixel;
    image.pixelsPerEm = static_cast<float>(pixels);
    return image;
  }

  FT_Library library_;
  FT_Face face_ = nullptr;
  FontMetrics metrics_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<std::uint64_t, std::optional<GlyphImage>> images_;
};

FontLibrary::FontLibrary(std::filesystem::path directory)
    : directory_(std::move(directory)), library_(std::make_unique<Library>()), atlas_(std::make_unique<GlyphAtlas>()) {}

// Defined here, where the nested types are complete. Members are destroyed in reverse order of
// declaration, so the faces close before the FreeType library they belong to.
FontLibrary::~FontLibrary() = default;

FontLibrary::Face* FontLibrary::FaceOf(Typeface face) {
  auto slot = static_cast<std::size_t>(face);
  if (!tried_[slot]) {
    // Set before the attempt, so a file that cannot be read is logged once and later calls just
    // get null.
    tried_[slot] = true;
    auto file = directory_ / (face == Typeface::Text ? kTextFile : kIconsFile);
    try {
      faces_[slot] = std::make_unique<Face>(library_->handle, file);
    } catch (const std::exception& error) {
      Log::Error("{}; its text is not drawn", error.what());
    }
  }
  return faces_[slot].get();
}

// Starting over waits for a new frame because quads already added in the current one still refer
// to the old atlas coordinates. The warning is given once, but the atlas is cleared each time it
// fills.
void FontLibrary::BeginFrame() {
  if (!atlas_->full()) return;
  if (!warnedFull_) Log::Warning("the interface's glyph atlas filled up; it starts over, and glyphs are drawn anew");
  warnedFull_ = true;
  atlas_->Clear();
  for (auto& face : faces_) {
    if (face) face->ForgetImages();
  }
}

bool FontLibrary::Available(Typeface face) { return FaceOf(face) != nullptr; }

bool FontLibrary::HasGlyph(Typeface face, char32_t code) {
  Face* found = FaceOf(face);
  return found && found->Has(code);
}

float FontLibrary::Advance(Typeface face, char32_t code) {
  Face* found = FaceOf(face);
  return found ? found->Advance(code) : 0.0f;
}

FontMetrics FontLibrary::Metrics(Typeface face) {
  Face* found = FaceOf(face);
  return found ? found->metrics() : FontMetrics{};
}

const GlyphImage* FontLibrary::Image(Typeface face, char32_t code, float pixelsPerEm) {
  Face* found = FaceOf(face);
  return found ? found->Image(code, RasterSizeIndexFor(pixelsPerEm), *atlas_) : nullptr;
}

std::string FontLibrary::IconText(std::string_view name) {
  Face* found = FaceOf(Typeface::Icons);
  char32_t code = found ? found->CodeOfGlyphNamed(name) : 0;
  std::string text;
  if (code != 0) utf8::append(code, std::back_inserter(text));
  return text;
}

const std::shared_ptr<eng::Texture>& FontLibrary::atlasTexture() const { return atlas_->texture(); }

}  // namespace eng::ui
