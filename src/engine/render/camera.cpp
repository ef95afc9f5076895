/*
 * Registers the camera with the renderer while enabled and converts points between the world and
 * the screen. World points go through the view and projection matrices to normalised device
 * coordinates, then to viewport fractions and pixels; screen points take the inverse path and come
 * out as rays. Both directions use the same pixel size, taken from the target texture, else the
 * open display, else the configured device screen.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"

namespace eng {

void Camera::OnEnable() {
  if (auto* renderer = engine().Find<Renderer>()) renderer->AddCamera(*this);
}

void Camera::OnDisable() {
  if (auto* renderer = engine().Find<Renderer>()) renderer->RemoveCamera(*this);
}

Camera* Camera::Main() {
  // Callers may ask before an engine exists. The search runs anew on each call, so a changed tag
  // counts at once.
  if (!Engine::Exists()) return nullptr;
  auto cameras = Engine::Current().FindObjectsOfType<Camera>();
  for (Camera* camera : cameras) {
    if (camera->object().tag == "MainCamera") return camera;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

int Camera::pixelWidth() const {
  if (targetTexture) return targetTexture->width();
  if (auto* display = engine().Find<Display>(); display && display->open()) return display->width();
  return engine().config().device.screenWidth;
}

int Camera::pixelHeight() const {
  if (targetTexture) return targetTexture->height();
  if (auto* display = engine().Find<Display>(); display && display->open()) return display->height();
  return engine().config().device.screenHeight;
}

float Camera::aspect() const {
  int height = pixelHeight();
  return height > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(height) : 1.0f;
}

Mat4 Camera::viewMatrix() const {
  // The object's scale is left out, so a scaled parent does not stretch the picture.
  return glm::inverse(Compose(transform().position(), transform().rotation(), Vec3(1)));
}

Mat4 Camera::projectionMatrix() const { return glm::perspective(fieldOfView * kDegToRad, aspect(), nearClip, farClip); }

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  Vec4 clip = viewProjectionMatrix() * Vec4(world, 1);
  float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  Vec3 ndc = Vec3(clip) / w;
  // Measured along the forward axis, so it is negative behind the camera, where x and y alone
  // would look like an ordinary point.
  float distance = glm::dot(world - transform().position(), transform().forward());
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, distance};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  Vec3 viewport = WorldToViewportPoint(world);
  return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
  Vec2 ndc(screen.x / static_cast<float>(pixelWidth()) * 2 - 1, screen.y / static_cast<float>(pixelHeight()) * 2 - 1);
  Mat4 inverse = glm::inverse(viewProjectionMatrix());
  // Unprojects the pixel at both ends of the depth range, -1 and 1; dividing by w afterwards
  // undoes the perspective.
  Vec4 near = inverse * Vec4(ndc, -1, 1);
  Vec4 far = inverse * Vec4(ndc, 1, 1);
  Vec3 a = Vec3(near) / near.w;
  Vec3 b = Vec3(far) / far.w;
  return {a, glm::normalize(b - a)};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  Ray ray = ScreenPointToRay(Vec2(screen));
  // The ray leaves the near plane; walk to the plane `screen.z` in front of the camera.
  Vec3 forward = transform().forward();
  float along = glm::dot(ray.direction, forward);
  float start = glm::dot(ray.origin - transform().position(), forward);
  // Dividing by the cosine turns depth into length along the ray: for depth 10, a start of 0.3 and
  // a ray 60 degrees off axis, (10 - 0.3) / 0.5 = 19.4.
  return ray.GetPoint((screen.z - start) / along);
}

void Camera::Render() { engine().Get<Renderer>().RenderCamera(*this); }

}  // namespace eng
