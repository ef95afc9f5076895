#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/color.h"
#include "engine/ui/geometry.h"

namespace eng {
class Texture;
}

namespace eng::ui {

/// How the fragment shader treats a quad.
enum class ShadeMode : std::uint8_t { Shape = 0, TexturedShape = 1, Glyph = 2 };

/// One corner of a quad. Shapes carry their rounded rectangle (local pixels from its centre,
/// half size, corner radius, outline width) so the fragment shader can work out the edge at
/// whatever size it is drawn; glyphs carry the scale of their distance field.
struct UiVertex {
  Vec2 position;  // window pixels
  Vec2 uv;
  std::array<std::uint8_t, 4> color;  // straight RGBA
  std::array<std::uint8_t, 4> outline;
  Vec2 local;
  Vec4 shape;  // shapes: half width, half height, radius, outline; glyphs: pixels per field unit, outline
  Vec4 extra;  // shapes: softness, fill kind, fill amount, fill reversed
  float mode;
};

/// A run of indices drawn in one call with one texture (none: the quads sample nothing).
struct DrawCommand {
  std::shared_ptr<eng::Texture> texture;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// How much of a shape is shown, for fill bars and radial timers.
enum class FillMethod { None, Horizontal, Vertical, Radial };
/// Horizontal: from the left or the right; vertical: from the bottom or the top; radial: from
/// the top, clockwise or counter-clockwise.
enum class FillOrigin { Start, End };

/// A rounded rectangle in window pixels and how to paint it.
struct ShapeQuad {
  Rect pixels;
  Color color{1, 1, 1, 1};
  Color outlineColor{0, 0, 0, 0};
  float radius = 0;
  float outlineWidth = 0;
  float softness = 0;
  FillMethod fill = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Start;
  float fillAmount = 1;
  /// With a texture, the picture is drawn inside the shape; uv as in `Sprite`.
  std::shared_ptr<eng::Texture> texture;
  Rect uv{{0, 0}, {1, 1}};
};

/// One glyph of a distance-field atlas in window pixels.
struct GlyphQuad {
  Rect pixels;
  Rect uv;
  Color color;
  Color outlineColor;
  float pixelsPerFieldUnit;
  float outlineWidth;
};

/// The interface's vertices for one frame, in drawing order. Consecutive quads that share a
/// texture, or that sample none, fall into one draw command.
class UiMesh {
 public:
  void Clear();
  void AddShape(const ShapeQuad& shape);
  void AddGlyph(const GlyphQuad& glyph, const std::shared_ptr<eng::Texture>& atlas);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }

 private:
  void AddQuad(const std::array<UiVertex, 4>& corners, const std::shared_ptr<eng::Texture>& texture);

  std::vector<UiVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<DrawCommand> commands_;
};

/// Straight RGBA bytes of a colour, its alpha multiplied by `alpha`.
std::array<std::uint8_t, 4> PackColor(const Color& color, float alpha = 1);

}  // namespace eng::ui
