#pragma once

#include <memory>
#include <string>

#include "engine/render/color.h"
#include "engine/render/resources/texture.h"

namespace eng {

/// Opaque writes depth and hides what is behind; Transparent blends by alpha and is drawn after,
/// far to near; Additive adds its colour (glows, sparks).
enum class BlendMode { Opaque, Transparent, Additive };

/// How the surface looks: colour, texture with offset and scale, emission, blending and a few
/// switches. Renderers share materials; renderers of one mesh and one material are drawn together
/// in one instanced call, so vary colour per renderer with `MeshRenderer::tint` rather than with
/// copies of a material.
class Material : public Object {
 public:
  Material() = default;
  explicit Material(const Color& color) : color(color) {}
  /// A copy that can be changed on its own.
  std::shared_ptr<Material> Clone() const;

  std::string name;
  Color color{1};
  std::shared_ptr<Texture> mainTexture;
  Vec2 mainTextureOffset{0, 0};
  Vec2 mainTextureScale{1, 1};
  /// Added to the texture offset per second of game time (scrolling water, conveyor belts).
  Vec2 textureScroll{0, 0};
  /// Light the surface gives off by itself, added after lighting.
  Color emission{0, 0, 0, 1};
  BlendMode blend = BlendMode::Opaque;
  /// Ignores lights and shadows: the colour shows as it is.
  bool unlit = false;
  bool doubleSided = false;
  /// Whether it hides behind nearer surfaces; transparent surfaces never write depth.
  bool depthTest = true;
  bool fog = true;
  /// Strength and tightness of the highlight (0 strength: none).
  float specular = 0.25f;
  float shininess = 24.0f;
  /// Waves that move the vertices up and down over time, for water: height, waves a unit, speed.
  struct Wave {
    float amplitude = 0;
    float frequency = 0.5f;
    float speed = 1.0f;
  } wave;
  /// Lower queues draw first within their pass.
  int renderQueue = 0;

  bool transparent() const { return blend != BlendMode::Opaque; }
};

}  // namespace eng
