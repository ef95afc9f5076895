#pragma once

#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace content {

/// A new empty child of `parent` at a local place: a joint, a pivot or an anchor.
eng::SceneObject& AddPivot(eng::SceneObject& parent, std::string name, const eng::Vec3& position = eng::Vec3(0),
                           const eng::Quat& rotation = eng::Quat(1, 0, 0, 0));

/// A new child of `parent` that draws `mesh` with `material`.
eng::MeshRenderer& AddPart(eng::SceneObject& parent, std::string name, std::shared_ptr<eng::Mesh> mesh,
                           std::shared_ptr<eng::Material> material, const eng::Vec3& position = eng::Vec3(0),
                           const eng::Quat& rotation = eng::Quat(1, 0, 0, 0));

/// Names a mesh built piece by piece and brings its bounds up to date: the last step of making
/// one, such as a stand-in for a shadow.
std::shared_ptr<eng::Mesh> Named(std::shared_ptr<eng::Mesh> mesh, std::string name);

/// The matrix that places a piece when merging it into a bigger mesh.
inline eng::Mat4 At(const eng::Vec3& position, const eng::Quat& rotation = eng::Quat(1, 0, 0, 0),
                    const eng::Vec3& scale = eng::Vec3(1)) {
  return eng::Compose(position, rotation, scale);
}

}  // namespace content
