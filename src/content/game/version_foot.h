#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace content {

/// Shows the update button only while the store offers a newer version, checked again after
/// every remote-configuration update.
class UpdateOffer : public eng::Component {
 public:
  void OnCreate() override;
  void OnDestroy() override;
  void Refresh();

  eng::Ref<eng::SceneObject> button;

 private:
  int subscription_ = 0;
};

/// The lobby's foot: the small version label at the bottom centre and, above it, the update
/// button when there is an update.
void BuildVersionFoot(eng::Transform& lobby);

}  // namespace content
