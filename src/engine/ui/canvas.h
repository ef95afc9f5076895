#pragma once

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace eng {
class Transform;
}

namespace eng::ui {

/// How a canvas fits the window from its reference resolution. `Expand` takes the smaller of
/// the two scales, so the reference area always fits and a window of another shape shows more
/// around it. `MatchWidthOrHeight` blends the width's and the height's scale (0: width, 1:
/// height) and may cut off the other direction.
enum class ScreenMatch { Expand, MatchWidthOrHeight };

/// The root of an interface drawn over the scene, in window space. Its children are laid out
/// in canvas units, which the scaler maps to pixels; canvases draw in ascending `sortOrder`
/// (then in the order they were enabled), and inside a canvas, in sibling order, parents
/// first. A canvas below another canvas is laid out and drawn as part of it.
class Canvas : public Component {
 public:
  int sortOrder = 0;
  Vec2 referenceResolution{540, 960};
  ScreenMatch screenMatch = ScreenMatch::Expand;
  float matchWidthOrHeight = 0;

  /// Pixels per canvas unit in the current window.
  float scaleFactor() const;
  /// The canvas's size in canvas units.
  Vec2 size() const;
  ElementGeometry geometry() const;

  static float ScaleFor(Vec2 screen, Vec2 reference, ScreenMatch match, float matchWidthOrHeight);
  /// The window's drawable size in pixels: the display's, or what the interface was told.
  static Vec2 ScreenSize();

  void OnEnable() override;
  void OnDisable() override;
};

/// The topmost canvas above (or on) an object; null when it is not in a canvas.
Canvas* RootCanvasOf(const Transform& transform);

}  // namespace eng::ui
