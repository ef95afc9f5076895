/*
 * Gathers what one camera draws: `Reset` empties the list for a new view, then renderables add
 * meshes or triangles to it. Triangles from different callers share one vertex and one index
 * array, and each item records its own range.
 */
#include "engine/render/draw_list.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace eng {

void DrawList::AddMesh(Mesh& mesh, Material& material, const Mat4& model, const Color& tint, bool castShadows,
                       bool receiveShadows) {
  // Mesh and material are kept as plain pointers, so both must outlive the list's use.
  meshes_.push_back({&mesh, &material, model, tint, castShadows, receiveShadows, mesh.bounds().Transformed(model)});
}

void DrawList::AddGeometry(Material& material, std::span<const Vertex> vertices,
                           std::span<const std::uint32_t> indices) {
  if (vertices.empty() || indices.empty()) return;
  // The offsets are taken before the arrays grow: after a batch of 6 vertices, the next has
  // `firstVertex` 6 while its indices still count from 0.
  GeometryItem item{&material,
                    static_cast<std::uint32_t>(vertices_.size()),
                    static_cast<std::uint32_t>(vertices.size()),
                    static_cast<std::uint32_t>(indices_.size()),
                    static_cast<std::uint32_t>(indices.size()),
                    {}};
  for (const Vertex& v : vertices) item.bounds.Encapsulate(v.position);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  geometry_.push_back(item);
}

void DrawList::Reset(const CameraView& view) {
  view_ = view;
  // Clearing a vector keeps its capacity, so refilling rarely allocates.
  meshes_.clear();
  geometry_.clear();
  vertices_.clear();
  indices_.clear();
}

void Renderable::OnEnable() {
  if (auto* renderer = engine().Find<Renderer>()) renderer->AddRenderable(*this);
}

void Renderable::OnDisable() {
  if (auto* renderer = engine().Find<Renderer>()) renderer->RemoveRenderable(*this);
}

}  // namespace eng
