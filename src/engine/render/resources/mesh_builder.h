#pragma once

#include <functional>
#include <memory>

#include "engine/render/resources/mesh.h"

namespace eng {

/// Procedural meshes for content to build chunky toy models from code. Every shape is centred on
/// the origin with y up, carries smooth normals, uvs from 0 to 1 and the given vertex colour, and
/// can be merged with others through `Mesh::Append`.
class MeshBuilder {
 public:
  static std::shared_ptr<Mesh> Box(const Vec3& size, const Color& color = colors::kWhite);
  /// A box whose edges and corners are rounded with `radius` in `segments` steps (1: a smooth
  /// chamfer, the cheapest). Its shadow is drawn with a plain box.
  static std::shared_ptr<Mesh> RoundedBox(const Vec3& size, float radius, int segments = 3,
                                          const Color& color = colors::kWhite);
  /// A flat grid in the xz plane facing up, `columns` x `rows` quads (more for waves).
  static std::shared_ptr<Mesh> Plane(const Vec2& size, int columns = 1, int rows = 1,
                                     const Color& color = colors::kWhite);
  /// A square in the xy plane facing -z, towards a camera that looks along +z.
  static std::shared_ptr<Mesh> Quad(const Vec2& size, const Color& color = colors::kWhite);
  static std::shared_ptr<Mesh> Sphere(float radius, int segments = 24, int rings = 16,
                                      const Color& color = colors::kWhite);
  static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24,
                                        const Color& color = colors::kWhite);
  /// A cylinder whose top radius differs from its bottom one (a cone at 0).
  static std::shared_ptr<Mesh> Frustum(float bottomRadius, float topRadius, float height, int segments = 24,
                                       const Color& color = colors::kWhite);
  static std::shared_ptr<Mesh> Cone(float radius, float height, int segments = 24, const Color& color = colors::kWhite);
  /// A cylinder of total height `height` with half spheres for ends.
  static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 20,
                                       const Color& color = colors::kWhite);
  /// A ring lying in the xz plane, `radius` to the tube's centre.
  static std::shared_ptr<Mesh> Torus(float radius, float tube, int segments = 32, int sides = 12,
                                     const Color& color = colors::kWhite);
  /// A flat ring in the xz plane facing up, from `inner` to `outer` radius (0 inner: a disc).
  static std::shared_ptr<Mesh> Ring(float inner, float outer, int segments = 48, const Color& color = colors::kWhite);

  /// Appends a grid of `columns` x `rows` quads whose corners `at(u, v)` gives for u, v in [0, 1].
  /// The triangles face the side the vertices' normals point to.
  static void AddPatch(Mesh& mesh, int columns, int rows, const std::function<Vertex(float u, float v)>& at);
};

}  // namespace eng
