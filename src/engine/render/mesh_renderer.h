#pragma once

#include <memory>

#include "engine/render/draw_list.h"

namespace eng {

/// Draws a mesh with a material at its object's place. Renderers that share both are drawn in
/// one instanced call; `tint` multiplies the material's colour for this renderer alone and keeps
/// that sharing (paint a block by changing its tint or by swapping to the side's material).
class MeshRenderer : public Renderable {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
      : mesh(std::move(mesh)), material(std::move(material)) {}

  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  Color tint{1};
  bool castShadows = true;
  bool receiveShadows = true;

  void Collect(DrawList& list) override;
  /// The world-space box around what it draws.
  RenderBounds bounds() const;
};

}  // namespace eng
