#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace eng {
class Transform;
}

namespace eng::ui {

/// The layout of an interface element inside its parent's rectangle. Anchors are fractions of
/// the parent's rectangle; with both anchors equal the element has a fixed `sizeDelta`, and
/// with them apart it stretches and `sizeDelta` adds to the stretch. `anchoredPosition` moves
/// the pivot from the anchors' reference point. The object's Transform gives parenting,
/// sibling order and scale (its local position and rotation are not used by the interface).
/// Layout is worked out whenever it is asked for and every frame before drawing, so changing
/// a field takes effect at once.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  /// Anchors and pivot at one point of the parent, at `position` from it, of `size`.
  void Place(Vec2 anchor, Vec2 position, Vec2 size);
  /// Fills the parent's rectangle, less `inset` on every side.
  void Stretch(float inset = 0);
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }

  /// The rectangle in its own units, relative to the pivot.
  Rect rect() const { return geometry().rect; }
  Vec2 size() const { return rect().size(); }
  /// The rectangle in window pixels (origin bottom left, y up).
  Rect screenRect() const { return geometry().screenRect(); }
  /// A window position in this element's units, relative to its pivot.
  Vec2 ScreenToLocal(Vec2 screen) const { return geometry().toScreen.Inverse(screen); }
  ElementGeometry geometry() const;

  /// A transient scale set by widgets for their own effects (a pressed button), on top of the
  /// Transform's scale, so that content animating the scale is not overwritten.
  float effectScale = 1;

  /// This element's geometry inside a parent of `parent` geometry.
  ElementGeometry Resolve(const ElementGeometry& parent) const;
};

/// The geometry of any object: under a canvas it follows the rect transforms down from the
/// topmost canvas; an object without a RectTransform takes its parent's rectangle.
ElementGeometry GeometryOf(const Transform& transform);

/// A new object with a RectTransform, under `parent` (or at the top of the active scene).
SceneObject& CreateElement(std::string name, Transform* parent = nullptr);

}  // namespace eng::ui
