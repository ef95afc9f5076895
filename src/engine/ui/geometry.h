#pragma once

#include "engine/math/math.h"

namespace eng::ui {

/// An axis-aligned rectangle, y up.
struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect FromSize(Vec2 origin, Vec2 size) { return {origin, origin + size}; }
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

/// Maps an element's local units to window pixels: a scale, then an offset. Interface
/// elements do not rotate, so this is all their placement needs.
struct Placement {
  Vec2 scale{1, 1};
  Vec2 offset{0, 0};

  Vec2 Apply(Vec2 point) const { return point * scale + offset; }
  Vec2 Inverse(Vec2 point) const { return (point - offset) / scale; }
  Rect Apply(const Rect& rect) const { return {Apply(rect.min), Apply(rect.max)}; }
  /// This placement followed by a move to `position` and a scale by `factor`, in local units.
  Placement Then(Vec2 position, Vec2 factor) const { return {scale * factor, Apply(position)}; }
};

/// Where an element is: its rectangle in its own units (relative to its pivot), and how those
/// units map to the window.
struct ElementGeometry {
  Rect rect;
  Placement toScreen;

  Rect screenRect() const { return toScreen.Apply(rect); }
};

}  // namespace eng::ui
