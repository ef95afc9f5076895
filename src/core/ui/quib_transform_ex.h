#pragma once

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace core {

/// Removes its own object whenever it is enabled, so an object that starts inactive goes when
/// it is first shown.
class QuibDestroyOnStart : public eng::Component {
 public:
  void OnEnable() override { eng::Destroy(object()); }
};

/// Hides its own object on its first frame.
class QuibDisableOnStart : public eng::Component {
 public:
  void OnStart() override { object().SetActive(false); }
};

struct QuibTransformEx {
  /// Destroys the object of every direct child, in child order (at the end of the frame), and
  /// returns the transform.
  static eng::Transform& Clear(eng::Transform& transform) {
    auto children = transform.children();  // a copy: destruction may change the list
    for (eng::Transform* child : children) eng::Destroy(child->object());
    return transform;
  }
};

}  // namespace core
