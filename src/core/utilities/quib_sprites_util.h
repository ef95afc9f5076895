#pragma once

#include "engine/render/color.h"
#include "engine/ui/texture.h"

namespace core {

/// Sprite helpers for products on the framework.
class QuibSpritesUtil {
 public:
  /// A picture with the colour to tint it by.
  struct SpriteWithColor {
    eng::ui::Sprite sprite;
    eng::Color color{1, 1, 1, 1};
  };
};

}  // namespace core
