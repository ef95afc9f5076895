#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/scene/component.h"

namespace eng {

/// Where the camera that is gathering stands, for renderables that face it.
struct CameraView {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Mat4 view{1};
  Mat4 projection{1};
  Mat4 viewProjection{1};
};

/// What one camera draws, gathered from the renderables before drawing. Meshes are drawn
/// instanced by mesh and material; geometry is world-space triangles rebuilt every frame.
class DrawList {
 public:
  struct MeshItem {
    Mesh* mesh;
    Material* material;
    Mat4 model;
    Color tint;
    bool castShadows;
    bool receiveShadows;
    RenderBounds bounds;
  };
  struct GeometryItem {
    Material* material;
    std::uint32_t firstVertex;
    std::uint32_t vertexCount;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
    RenderBounds bounds;
  };

  void AddMesh(Mesh& mesh, Material& material, const Mat4& model, const Color& tint = colors::kWhite,
               bool castShadows = true, bool receiveShadows = true);
  /// World-space triangles; indices count from the first of `vertices`.
  void AddGeometry(Material& material, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

  const CameraView& view() const { return view_; }
  const std::vector<MeshItem>& meshes() const { return meshes_; }
  const std::vector<GeometryItem>& geometry() const { return geometry_; }
  const std::vector<Vertex>& geometryVertices() const { return vertices_; }
  const std::vector<std::uint32_t>& geometryIndices() const { return indices_; }

  void Reset(const CameraView& view);

 private:
  CameraView view_;
  std::vector<MeshItem> meshes_;
  std::vector<GeometryItem> geometry_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

/// A component that puts something in front of the cameras. It joins the renderer while enabled
/// and is asked, once for each camera that draws its layer, to add itself to the draw list.
class Renderable : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  virtual void Collect(DrawList& list) = 0;
};

}  // namespace eng
