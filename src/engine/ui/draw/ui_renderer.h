#pragma once

#include <memory>

#include "engine/math/math.h"

namespace eng::ui {

class UiMesh;

/// Draws the interface's mesh over whatever is in the current framebuffer, with its own
/// shader and buffers in the current OpenGL ES 3 context; textures upload themselves as they
/// are bound. GL objects are made on the first draw and freed by `Release` or the destructor
/// while the context they were made in lives; once it has closed, they went with it.
class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  void Draw(const UiMesh& mesh, Vec2 screenSize);
  /// Frees the GL objects now; the next `Draw` makes them again.
  void Release();

  /// Draw calls of the last `Draw`.
  int drawCalls() const { return drawCalls_; }

 private:
  struct Gpu;
  std::unique_ptr<Gpu> gpu_;
  int drawCalls_ = 0;
};

}  // namespace eng::ui
