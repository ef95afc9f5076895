#include "content/models/buffs/glyphs.h"

#include <array>
#include <vector>

#include "content/models/parts.h"
#include "engine/render/resources/mesh_builder.h"

namespace content {
namespace {

// Glyph cells in units of the text's height.
constexpr float kDigitWidth = 0.62f;
constexpr float kCrossWidth = 0.56f;
constexpr float kGap = 0.14f;
constexpr float kStroke = 0.22f;
constexpr float kDepth = 0.12f;

/// The seven bars of a digit: top, top right, bottom right, bottom, bottom left, top left, middle.
enum Bar { kTop = 1, kTopRight = 2, kBottomRight = 4, kBottom = 8, kBottomLeft = 16, kTopLeft = 32, kMiddle = 64 };

constexpr std::array<int, 10> kDigits = {
    kTop | kTopRight | kBottomRight | kBottom | kBottomLeft | kTopLeft,
    kTopRight | kBottomRight,
    kTop | kTopRight | kMiddle | kBottomLeft | kBottom,
    kTop | kTopRight | kMiddle | kBottomRight | kBottom,
    kTopLeft | kMiddle | kTopRight | kBottomRight,
    kTop | kTopLeft | kMiddle | kBottomRight | kBottom,
    kTop | kTopLeft | kMiddle | kBottomLeft | kBottomRight | kBottom,
    kTop | kTopRight | kBottomRight,
    kTop | kTopRight | kBottomRight | kBottom | kBottomLeft | kTopLeft | kMiddle,
    kTop | kTopRight | kBottomRight | kBottom | kTopLeft | kMiddle,
};

float GlyphWidth(char c) { return c == 'x' ? kCrossWidth : kDigitWidth; }

/// One bar between two opposite corners, in the glyph cell's units.
void AddBar(eng::Mesh& mesh, const eng::Mat4& place, eng::Vec2 from, eng::Vec2 to, const eng::Color& color) {
  eng::Vec2 size = glm::abs(to - from);
  eng::Vec2 middle = (from + to) * 0.5f;
  auto bar = eng::MeshBuilder::RoundedBox({size.x, size.y, kDepth}, kStroke * 0.3f, 2, color);
  mesh.Append(*bar, place * At({middle.x, middle.y, -kDepth * 0.5f}));
}

void AddDigit(eng::Mesh& mesh, const eng::Mat4& place, int bars, const eng::Color& color) {
  const float w = kDigitWidth;
  const float s = kStroke;
  const float half = 0.5f;
  // Without a left bar to meet, the middle bar starts short of the left edge, so that a 3
  // reads as a figure and not as a reversed letter.
  const float middleFrom = (bars & (kTopLeft | kBottomLeft)) != 0 ? 0 : w * 0.38f;
  if (bars & kTop) AddBar(mesh, place, {0, 1 - s}, {w, 1}, color);
  if (bars & kMiddle) AddBar(mesh, place, {middleFrom, half - s * 0.5f}, {w, half + s * 0.5f}, color);
  if (bars & kBottom) AddBar(mesh, place, {0, 0}, {w, s}, color);
  if (bars & kTopLeft) AddBar(mesh, place, {0, half}, {s, 1}, color);
  if (bars & kTopRight) AddBar(mesh, place, {w - s, half}, {w, 1}, color);
  if (bars & kBottomLeft) AddBar(mesh, place, {0, 0}, {s, half}, color);
  if (bars & kBottomRight) AddBar(mesh, place, {w - s, 0}, {w, half}, color);
}

/// A lower-case cross, two thirds of the height.
void AddCross(eng::Mesh& mesh, const eng::Mat4& place, const eng::Color& color) {
  const float size = 0.62f;
  const float length = size * 1.3f;
  auto bar = eng::MeshBuilder::RoundedBox({kStroke * 0.95f, length, kDepth}, kStroke * 0.3f, 2, color);
  for (float angle : {40.0f, -40.0f}) {
    mesh.Append(*bar, place * At({kCrossWidth * 0.5f, size * 0.5f, -kDepth * 0.5f}, eng::Euler(0, 0, angle)));
  }
}

}  // namespace

float TextWidth(std::string_view text, float height) {
  float width = 0;
  for (char c : text) width += GlyphWidth(c) + kGap;
  return text.empty() ? 0 : (width - kGap) * height;
}

void AppendText(eng::Mesh& mesh, std::string_view text, float height, const eng::Mat4& place, const eng::Color& color) {
  float x = -TextWidth(text, height) * 0.5f / height;
  const eng::Mat4 scaled = place * At({0, 0, 0}, {1, 0, 0, 0}, eng::Vec3(height));
  for (char c : text) {
    const eng::Mat4 cell = scaled * At({x, -0.5f, 0});
    if (c == 'x') {
      AddCross(mesh, cell, color);
    } else if (c >= '0' && c <= '9') {
      AddDigit(mesh, cell, kDigits[static_cast<std::size_t>(c - '0')], color);
    }
    x += GlyphWidth(c) + kGap;
  }
}

}  // namespace content
