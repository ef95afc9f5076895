/*
 * Works out element rectangles on demand by walking the parent chain. `GeometryOf` climbs from an
 * object to its root, picks the starting rectangle, then comes back down, each `RectTransform` on
 * the way turning its parent's geometry into its own through `Resolve`. Nothing is cached here, so
 * every query repeats the walk.
 */
#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace eng::ui {

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

void RectTransform::Stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {-2 * inset, -2 * inset};
}

ElementGeometry RectTransform::geometry() const { return GeometryOf(transform()); }

// With a parent from x -200 to 200, anchors at 0.25 and 0.75, a pivot of 0.5 and a `sizeDelta` of
// 20, the anchors land at -100 and 100, the width is 220 and the rectangle runs from -110 to 110.
ElementGeometry RectTransform::Resolve(const ElementGeometry& parent) const {
  const Rect& area = parent.rect;
  Vec2 lower = area.min + area.size() * anchorMin;
  Vec2 upper = area.min + area.size() * anchorMax;
  Vec2 size = upper - lower + sizeDelta;
  Vec2 pivotAt = lower + (upper - lower) * pivot + anchoredPosition;
  Vec3 scale = transform().localScale();
  ElementGeometry geometry;
  geometry.rect = {-pivot * size, (Vec2(1, 1) - pivot) * size};
  geometry.toScreen = parent.toScreen.Then(pivotAt, Vec2(scale.x, scale.y) * effectScale);
  return geometry;
}

ElementGeometry GeometryOf(const Transform& transform) {
  std::vector<const Transform*> chain;
  for (const Transform* at = &transform; at; at = at->parent()) chain.push_back(at);
  // Start at the topmost canvas; without one, at the window with one unit a pixel.
  std::size_t start = chain.size();
  ElementGeometry geometry;
  for (std::size_t i = chain.size(); i-- > 0;) {
    if (const Canvas* canvas = chain[i]->object().GetComponent<Canvas>()) {
      geometry = canvas->geometry();
      start = i;
      break;
    }
  }
  if (start == chain.size()) geometry.rect = {{0, 0}, Canvas::ScreenSize()};
  // Begins just below the canvas, whose geometry is the starting point; without a canvas the root
  // is resolved too.
  for (std::size_t i = start; i-- > 0;) {
    if (const auto* rect = chain[i]->object().GetComponent<RectTransform>()) geometry = rect->Resolve(geometry);
  }
  return geometry;
}

SceneObject& CreateElement(std::string name, Transform* parent) {
  SceneObject& object = Engine::Current().CreateObject(std::move(name), parent);
  object.AddComponent<RectTransform>();
  return object;
}

}  // namespace eng::ui
