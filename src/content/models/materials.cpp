/*
 * Each public function asks Shared for a material under its own fixed key, and the lambda it
 * passes builds one only when the engine holds none yet. Callers therefore get the same object,
 * and a change made through one returned pointer shows on everything drawn with it. Building goes
 * through Make, or through SoftDiscMaterial, which lays the unlit disc settings over it. Keys must
 * stay distinct, since a repeated one would return the earlier material and skip the new lambda.
 */
#include "content/models/materials.h"

#include "content/models/shared.h"
#include "engine/render/resources/texture.h"

namespace content::materials {
namespace {

// Sets only the name, colour and highlight; unlit, blend, doubleSided and fog keep the material's
// defaults until a caller changes them.
std::shared_ptr<eng::Material> Make(const char* name, const eng::Color& color, float specular, float shininess) {
  auto material = std::make_shared<eng::Material>(color);
  material->name = name;
  material->specular = specular;
  material->shininess = shininess;
  return material;
}

std::shared_ptr<eng::Material> SoftDiscMaterial(const char* name, eng::BlendMode blend) {
  auto material = Make(name, palette::kWhite, 0, 1);
  material->unlit = true;
  material->blend = blend;
  material->doubleSided = true;
  material->mainTexture = eng::Texture::SoftDisc();
  return material;
}

}  // namespace

std::shared_ptr<eng::Material> Toy() {
  return Shared<eng::Material>("content.material.toy", [] { return Make("Toy", palette::kWhite, 0.18f, 18); });
}

std::shared_ptr<eng::Material> Glossy() {
  return Shared<eng::Material>("content.material.glossy", [] { return Make("Glossy", palette::kWhite, 0.75f, 70); });
}

std::shared_ptr<eng::Material> Ball(Side side) {
  const bool player = side == Side::Player;
  // Side picks both the key and the name, so the two balls are separate materials. The lambda
  // runs, if at all, before Shared returns, which is why capturing the locals by reference is
  // enough.
  return Shared<eng::Material>(player ? "content.material.ball.player" : "content.material.ball.rival",
                               [&] { return Make(player ? "PlayerBall" : "RivalBall", SideColor(side), 0.8f, 80); });
}

std::shared_ptr<eng::Material> UnlitOpaque() {
  return Shared<eng::Material>("content.material.unlit", [] {
    auto material = Make("Unlit", palette::kWhite, 0, 1);
    material->unlit = true;
    material->doubleSided = true;
    return material;
  });
}

std::shared_ptr<eng::Material> UnlitBlend() {
  return Shared<eng::Material>("content.material.unlit_blend", [] {
    auto material = Make("UnlitBlend", palette::kWhite, 0, 1);
    material->unlit = true;
    material->blend = eng::BlendMode::Transparent;
    material->fog = false;
    return material;
  });
}

std::shared_ptr<eng::Material> BlobShadow() {
  return Shared<eng::Material>("content.material.blob_shadow", [] {
    auto material = SoftDiscMaterial("BlobShadow", eng::BlendMode::Transparent);
    // Replaces the white left by SoftDiscMaterial; at 0.45 alpha the ground still shows through
    // the middle of the disc.
    material->color = eng::WithAlpha(palette::kInk, 0.45f);
    return material;
  });
}

std::shared_ptr<eng::Material> Glow() {
  return Shared<eng::Material>("content.material.glow",
                               [] { return SoftDiscMaterial("Glow", eng::BlendMode::Additive); });
}

std::shared_ptr<eng::Material> SoftParticle() {
  return Shared<eng::Material>("content.material.soft_particle",
                               [] { return SoftDiscMaterial("SoftParticle", eng::BlendMode::Transparent); });
}

std::shared_ptr<eng::Material> Paper() {
  return Shared<eng::Material>("content.material.paper", [] {
    auto material = Make("Paper", palette::kWhite, 0, 1);
    material->unlit = true;
    material->doubleSided = true;
    return material;
  });
}

}  // namespace content::materials
