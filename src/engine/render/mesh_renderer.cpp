/*
 * Puts the mesh into the draw list at its object's world matrix, skipping it when mesh or material
 * is null.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/transform.h"

namespace eng {

void MeshRenderer::Collect(DrawList& list) {
  if (!mesh || !material) return;
  list.AddMesh(*mesh, *material, transform().localToWorld(), tint, castShadows, receiveShadows);
}

RenderBounds MeshRenderer::bounds() const {
  return mesh ? mesh->bounds().Transformed(transform().localToWorld()) : RenderBounds{};
}

}  // namespace eng
