/*
 * Holds a triangle mesh in main memory and copies it to OpenGL buffers when it is bound for
 * drawing. The editing methods change the arrays and finish with `Edited`, or with `Changed` when
 * positions may differ and the bounds must be rebuilt. `Bind` uploads if the mesh is dirty or has
 * no valid vertex array, so it needs a current GL context.
 */
#include "engine/render/resources/mesh.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <cstddef>

namespace eng {

Mesh::Mesh(std::vector<Vertex> vertices_, std::vector<std::uint32_t> indices_)
    : vertices(std::move(vertices_)), indices(std::move(indices_)) {
  Changed();
}

Mesh::~Mesh() {
  // The vertex array and both buffers are created together in `Upload`, so this one check covers
  // all three.
  if (!vao_.valid()) return;
  glDeleteVertexArrays(1, &vao_.name);
  unsigned buffers[] = {vertexBuffer_, indexBuffer_};
  glDeleteBuffers(2, buffers);
}

void Mesh::Changed() {
  // Starts from empty bounds so that they can shrink as well as grow.
  bounds_ = {};
  for (const Vertex& v : vertices) bounds_.Encapsulate(v.position);
  Edited();
}

std::uint64_t Mesh::NextRevision() {
  // Atomic, so concurrent callers get different numbers; the first one returned is 1.
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

void Mesh::RecalculateNormals() {
  std::vector<Vec3> sums(vertices.size(), Vec3(0));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3& a = vertices[indices[i]].position;
    const Vec3& b = vertices[indices[i + 1]].position;
    const Vec3& c = vertices[indices[i + 2]].position;
    // The cross product's length is twice the triangle's area, so larger faces weigh more in the
    // sum: legs of 1 and 1 add a vector of length 1, legs of 2 and 2 one of length 4.
    Vec3 face = glm::cross(b - a, c - a);  // left-handed: this order faces the viewer
    for (int k = 0; k < 3; ++k) sums[indices[i + static_cast<std::size_t>(k)]] += face;
  }
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    float length = glm::length(sums[i]);
    // Vertices used by no triangle, or just by degenerate ones, keep their old normal instead of
    // being divided by zero.
    if (length > 1e-12f) vertices[i].normal = sums[i] / length;
  }
  Edited();
}

void Mesh::Append(const Mesh& other, const Mat4& transform, const Color& tint) {
  // Taken before anything is added: with 4 vertices already here, the other mesh's index 2 becomes
  // 6.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 turns the
  // direction (1, 1, 0) into (0.5, 1, 0) before normalizing. The transform's 3x3 part must be
  // invertible.
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  // A mirroring transform turns triangles inside out; swapping two corners keeps them facing out.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  vertices.reserve(vertices.size() + other.vertices.size());
  for (const Vertex& v : other.vertices) {
    Vertex moved = v;
    moved.position = Vec3(transform * Vec4(v.position, 1));
    moved.normal = glm::normalize(normalMatrix * v.normal);
    moved.color = v.color * tint;
    vertices.push_back(moved);
  }
  indices.reserve(indices.size() + other.indices.size());
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    indices.push_back(base + other.indices[i]);
    indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
    indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
  }
  Changed();
}

void Mesh::Tint(const Color& tint) {
  for (Vertex& v : vertices) v.color *= tint;
  Edited();
}

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
  Changed();
}

void Mesh::Upload() {
  if (!vao_.valid()) {
    vao_.context = gl::GpuContext::Current();
    glGenVertexArrays(1, &vao_.name);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    uploadedVertices_ = 0;
    uploadedIndices_ = 0;
    glBindVertexArray(vao_.name);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  } else {
    // The vertex array remembers its index buffer but not the array buffer binding, so just the
    // latter is bound again.
    glBindVertexArray(vao_.name);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  }
  const GLenum usage = dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  const auto vertexBytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex));
  const auto indexBytes = static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t));
  // Reuses the storage when the data fits. The recorded count is the capacity, so after 100
  // vertices, uploads of 60 and then 80 both take this path.
  if (dynamic && vertices.size() <= uploadedVertices_) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, vertices.data());
  } else {
    glBufferData(GL_ARRAY_BUFFER, vertexBytes, vertices.data(), usage);
    uploadedVertices_ = vertices.size();
  }
  if (dynamic && indices.size() <= uploadedIndices_) {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, indices.data());
  } else {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, indices.data(), usage);
    uploadedIndices_ = indices.size();
  }
  dirty_ = false;
}

void Mesh::Bind() {
  // Either branch leaves the vertex array bound, ready for a draw call.
  if (dirty_ || !vao_.valid()) {
    Upload();
  } else {
    glBindVertexArray(vao_.name);
  }
}

}  // namespace eng
