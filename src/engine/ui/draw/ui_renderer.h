#pragma once

#include <memory>

#include "engine/math/math.h"

namespace eng::ui {

class UiMesh;

/// Draws the interface's mesh over whatever is in the current framebuffer, with its own
/// shader, buffers and textures in the current OpenGL ES 3 context. GL objects are made on the
/// first draw and freed by `Release`, which must run while the context still exists.
class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  void Draw(const UiMesh& mesh, Vec2 screenSize);
  void Release();
  /// Dropping the renderer without `Release` leaves its GL objects to die with the context.

  /// Draw calls of the last `Draw`.
  int drawCalls() const { return drawCalls_; }

 private:
  struct Gpu;
  std::unique_ptr<Gpu> gpu_;
  int drawCalls_ = 0;
};

}  // namespace eng::ui
