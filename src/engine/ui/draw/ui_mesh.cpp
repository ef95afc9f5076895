/*
 * Turns shapes and glyphs into one shared vertex and index list, plus draw commands that split it
 * by texture. Both adders build four corners and pass them to `AddQuad`, which extends the current
 * command or opens a new one. Quads are drawn in the order they were added.
 */
#include "engine/ui/draw/ui_mesh.h"

#include <algorithm>

namespace eng::ui {

// Only alpha is scaled; red, green and blue stay straight because the fragment shader
// premultiplies them.
std::array<std::uint8_t, 4> PackColor(const Color& color, float alpha) {
  return {ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b), ChannelToByte(color.a * alpha)};
}

void UiMesh::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
}

void UiMesh::AddShape(const ShapeQuad& shape) {
  // An empty rectangle shows nothing, and a zero side would divide by zero in `uvPerPixel`.
  if (shape.pixels.width() <= 0 || shape.pixels.height() <= 0) return;
  Vec2 center = shape.pixels.center();
  Vec2 half = shape.pixels.size() * 0.5f;
  // Grow the quad so that the anti-aliased edge and a soft shadow are not cut off.
  float margin = 1 + shape.softness;
  Rect quad{shape.pixels.min - margin, shape.pixels.max + margin};
  // The rounded box holds only up to half the shorter side: a radius of 30 on a 100 by 40 shape
  // becomes 20.
  float radius = std::min(shape.radius, std::min(half.x, half.y));
  Vec4 shapeParams(half.x, half.y, radius, shape.outlineWidth);
  Vec4 extra(shape.softness, static_cast<float>(shape.fill), std::clamp(shape.fillAmount, 0.0f, 1.0f),
             shape.fillOrigin == FillOrigin::End ? 1.0f : 0.0f);
  ShadeMode mode = shape.texture ? ShadeMode::TexturedShape : ShadeMode::Shape;
  // Texture coordinates follow the grown quad so the picture keeps its place in the shape.
  Vec2 uvPerPixel = shape.uv.size() / shape.pixels.size();
  auto corner = [&](Vec2 at) {
    return UiVertex{at,
                    shape.uv.min + (at - shape.pixels.min) * uvPerPixel,
                    PackColor(shape.color),
                    PackColor(shape.outlineColor),
                    at - center,
                    shapeParams,
                    extra,
                    static_cast<float>(mode)};
  };
  AddQuad({corner(quad.min), corner({quad.max.x, quad.min.y}), corner(quad.max), corner({quad.min.x, quad.max.y})},
          shape.texture);
}

void UiMesh::AddGlyph(const GlyphQuad& glyph, const std::shared_ptr<eng::Texture>& atlas) {
  // Glyphs reuse the shape slot, with the field scale in x and the outline width in y.
  Vec4 shapeParams(glyph.pixelsPerFieldUnit, glyph.outlineWidth, 0, 0);
  auto corner = [&](Vec2 at, Vec2 uv) {
    return UiVertex{at,
                    uv,
                    PackColor(glyph.color),
                    PackColor(glyph.outlineColor),
                    Vec2(0, 0),
                    shapeParams,
                    Vec4(0),
                    static_cast<float>(ShadeMode::Glyph)};
  };
  const Rect& p = glyph.pixels;
  const Rect& uv = glyph.uv;
  AddQuad({corner(p.min, uv.min), corner({p.max.x, p.min.y}, {uv.max.x, uv.min.y}), corner(p.max, uv.max),
           corner({p.min.x, p.max.y}, {uv.min.x, uv.max.y})},
          atlas);
}

void UiMesh::AddQuad(const std::array<UiVertex, 4>& corners, const std::shared_ptr<eng::Texture>& texture) {
  auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  // A quad without a texture fits any command, since its shade mode ignores the sample; the
  // sequence plain, A, plain, A, B makes two commands.
  bool joins = !commands_.empty() && (!texture || !commands_.back().texture || commands_.back().texture == texture);
  if (!joins) commands_.push_back({texture, static_cast<std::uint32_t>(indices_.size()), 0});
  DrawCommand& command = commands_.back();
  // A command begun by plain quads takes the first texture that joins it.
  if (!command.texture) command.texture = texture;
  // With 8 vertices already stored, the triangles are 8, 9, 10 and 8, 10, 11.
  for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + index);
  command.indexCount += 6;
}

}  // namespace eng::ui
