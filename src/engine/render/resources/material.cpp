/*
 * Copies a material field by field into a new object, so a field added to the class must be added
 * here too.
 */
#include "engine/render/resources/material.h"

namespace eng {

std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>();
  copy->name = name;
  copy->color = color;
  // Copies the pointer: both materials share one texture, and changes to its contents show in
  // both.
  copy->mainTexture = mainTexture;
  copy->mainTextureOffset = mainTextureOffset;
  copy->mainTextureScale = mainTextureScale;
  copy->textureScroll = textureScroll;
  copy->emission = emission;
  copy->blend = blend;
  copy->unlit = unlit;
  copy->doubleSided = doubleSided;
  copy->depthTest = depthTest;
  copy->fog = fog;
  copy->specular = specular;
  copy->shininess = shininess;
  copy->wave = wave;
  copy->renderQueue = renderQueue;
  return copy;
}

}  // namespace eng
