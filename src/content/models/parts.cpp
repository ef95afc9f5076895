/*
 * Builds a model as a tree of child objects: AddPart gets its child from AddPivot, which creates
 * it in the parent's own engine, and then puts a renderer on it.
 */
#include "content/models/parts.h"

#include <utility>

#include "engine/engine.h"

namespace content {

eng::SceneObject& AddPivot(eng::SceneObject& parent, std::string name, const eng::Vec3& position,
                           const eng::Quat& rotation) {
  eng::SceneObject& child = parent.engine().CreateObject(std::move(name), &parent.transform());
  // Position and rotation are local, so a part follows its parent's later moves.
  child.transform().SetLocalPosition(position);
  child.transform().SetLocalRotation(rotation);
  return child;
}

eng::MeshRenderer& AddPart(eng::SceneObject& parent, std::string name, std::shared_ptr<eng::Mesh> mesh,
                           std::shared_ptr<eng::Material> material, const eng::Vec3& position,
                           const eng::Quat& rotation) {
  eng::SceneObject& child = AddPivot(parent, std::move(name), position, rotation);
  return child.AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(material));
}

std::shared_ptr<eng::Mesh> Named(std::shared_ptr<eng::Mesh> mesh, std::string name) {
  mesh->name = std::move(name);
  // Pieces written straight into the vertex list leave the bounds stale until this call.
  mesh->Changed();
  return mesh;
}

}  // namespace content
