#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace content_test {

/// An engine in simulated time with an open scene, no window: models build without drawing.
class ContentTest : public ::testing::Test {
 protected:
  ContentTest() {
    engine.scenes().Register({"Main", "", [](eng::Scene&) {}});
    engine.scenes().LoadNow("Main");
  }

  eng::SceneObject& Root(const char* name = "Root") { return engine.CreateObject(name); }

  /// The world box around everything drawn below `root`.
  static eng::RenderBounds Bounds(const eng::SceneObject& root) {
    eng::RenderBounds box;
    for (auto* renderer : root.GetComponentsInChildren<eng::MeshRenderer>()) box.Encapsulate(renderer->bounds());
    return box;
  }

  static bool CastsShadows(const eng::SceneObject& root) {
    for (auto* renderer : root.GetComponentsInChildren<eng::MeshRenderer>()) {
      if (renderer->castShadows && renderer->mesh && renderer->mesh->triangleCount() > 0) return true;
    }
    return false;
  }

  eng::Engine engine{eng::EngineConfig{}};
};

}  // namespace content_test
