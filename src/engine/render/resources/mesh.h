#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/gl/gpu_context.h"
#include "engine/render/resources/render_bounds.h"
#include "engine/scene/ref.h"

namespace eng {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Color color{1};
};

/// Triangles with normals, uvs and vertex colours. The vertices live on the CPU, where content
/// builds and edits them; after editing, `Changed` recomputes the bounds and the next draw
/// uploads them. Meshes are shared: every renderer of one mesh and material is drawn in one call.
class Mesh : public Object {
 public:
  Mesh() = default;
  Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
  ~Mesh() override;

  std::vector<Vertex> vertices;
  /// Three a triangle, ordered so that cross(b - a, c - a) points out of its front face.
  std::vector<std::uint32_t> indices;
  std::string name;
  /// Meshes rebuilt every frame (lines, trails) say so, so that uploads reuse their buffers.
  bool dynamic = false;
  /// A cheaper shape of about the same outline, drawn into the shadow map instead of this one.
  std::shared_ptr<Mesh> shadowMesh;

  void Changed();
  const RenderBounds& bounds() const { return bounds_; }
  std::size_t triangleCount() const { return indices.size() / 3; }
  /// Changes with every edit and is never the same for two meshes, so that what was drawn from
  /// a mesh can be told from what it is now.
  std::uint64_t revision() const { return revision_; }
  /// Smooth normals from the triangles, shared vertices averaging their faces.
  void RecalculateNormals();
  /// Adds `other`'s triangles moved by `transform`, with vertex colours multiplied by `tint`.
  void Append(const Mesh& other, const Mat4& transform = Mat4(1), const Color& tint = colors::kWhite);
  /// Multiplies every vertex colour.
  void Tint(const Color& tint);
  void Clear();

  /// For the renderer: binds the vertex array, uploading first when changed.
  void Bind();

 private:
  void Upload();
  RenderBounds bounds_;
  gl::GpuName vao_;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  std::size_t uploadedVertices_ = 0;
  std::size_t uploadedIndices_ = 0;
  bool dirty_ = true;
  std::uint64_t revision_ = NextRevision();

  /// After any edit: upload again, and count a new revision.
  void Edited() {
    dirty_ = true;
    revision_ = NextRevision();
  }
  static std::uint64_t NextRevision();
};

}  // namespace eng
