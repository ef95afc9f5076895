#pragma once

#include <vector>

#include "engine/render/color.h"

namespace eng {

/// Colour (with alpha) along [0, 1], linear between keys and held flat outside them.
class Gradient {
 public:
  struct Key {
    float time;
    Color color;
  };
  Gradient() = default;
  explicit Gradient(std::vector<Key> keys);
  static Gradient Constant(const Color& color) { return Gradient({{0, color}}); }
  /// From `from` to `to`, e.g. a colour fading to transparent.
  static Gradient Between(const Color& from, const Color& to) { return Gradient({{0, from}, {1, to}}); }
  /// The same colour fading out from full alpha to none.
  static Gradient FadeOut(const Color& color) { return Between(color, WithAlpha(color, 0)); }

  Color Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_{{0, colors::kWhite}};
};

}  // namespace eng
