/*
 * Works out how many screen pixels one canvas unit covers, and from that the canvas's size and its
 * mapping to the screen. These are computed anew on each call, so they follow a changed screen
 * size; enabling and disabling add the canvas to the Ui and remove it.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace eng::ui {

float Canvas::ScaleFor(Vec2 screen, Vec2 reference, ScreenMatch match, float matchWidthOrHeight) {
  // Keeps zero sizes out of the division and the logarithms below.
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  Vec2 ratio = screen / reference;
  if (match == ScreenMatch::Expand) return std::min(ratio.x, ratio.y);
  // Blending in log space makes a match of 0.5 treat doubling either side alike.
  float blend = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Ratios of 4 and 1 have logs 2 and 0; a blend of 0.5 gives 1, so the scale is 2, not the
  // average 2.5.
  return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), blend));
}

Vec2 Canvas::ScreenSize() {
  if (!Engine::Exists()) return {540, 960};
  Engine& engine = Engine::Current();
  if (const Ui* ui = engine.Find<Ui>()) return ui->screenSize();
  const DeviceInfo& device = engine.config().device;
  return {static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight)};
}

float Canvas::scaleFactor() const {
  return ScaleFor(ScreenSize(), referenceResolution, screenMatch, matchWidthOrHeight);
}

Vec2 Canvas::size() const { return ScreenSize() / scaleFactor(); }

ElementGeometry Canvas::geometry() const {
  float scale = scaleFactor();
  ElementGeometry geometry;
  geometry.rect = {{0, 0}, ScreenSize() / scale};
  geometry.toScreen = {{scale, scale}, {0, 0}};
  return geometry;
}

Canvas* RootCanvasOf(const Transform& transform) {
  Canvas* root = nullptr;
  for (const Transform* at = &transform; at; at = at->parent()) {
    // The walk does not stop at the first canvas found, so the topmost one wins; null means there
    // is none.
    if (auto* canvas = at->object().GetComponent<Canvas>()) root = canvas;
  }
  return root;
}

void Canvas::OnEnable() {
  if (Ui* ui = engine().Find<Ui>()) ui->AddCanvas(*this);
}

void Canvas::OnDisable() {
  if (Ui* ui = engine().Find<Ui>()) ui->RemoveCanvas(*this);
}

}  // namespace eng::ui
